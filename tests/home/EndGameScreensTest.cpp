// Pictures of the end-game screen drawn by the real game loop at the shapes a player meets (9:16
// and 9:21 phones, a 3:4 tablet, a landscape window): finished and not, after a share (with the
// note saying where the screenshot is) and during the star's burst. They stay in the build's
// tests/home/screens/<shape> folders to be looked at. The test checks that a share writes the
// screen, at its full size, to the data folder, and that beside the portrait game area of a
// landscape window nothing but the dark background shows.
#include "home/EndGameManager.h"
#include "home/StarEasterEggCollection.h"

#include "app/GameLoop.h"
#include "platform/app/ShareSheet.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/render/GameArea.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageFile.h"
#include "profile/ProgressKeys.h"
#include "puzzle/LevelNavigation.h"
#include "support/LogGuard.h"
#include "support/ImageChecks.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width;
    int height;
};

class EndGameScreens : public ::testing::TestWithParam<Shape> {
protected:
    EndGameScreens() {
        loop.AttachRenderer(*renderer, textures, false);
        EXPECT_TRUE(loop.Load("EndGameScene"));  // the long-lived objects, as in a game that got here
        Frames(2);
    }
    // Runs `count` frames and draws the last.
    void Frames(int count) {
        for (int i = 1; i <= count; ++i) loop.Frame(1.0f / 60.0f, i == count);
    }
    // The screen after the last level of a Classic pack: the last pack when `finished`.
    UITemplate::EndGameManager& Open(bool finished) {
        for (int level = 1; level <= 40 * 4; ++level) {
            prefs.SetInt(ProgressKeys::LevelStarsKey("LP", (level - 1) / 40 + 1, (level - 1) % 40 + 1), level % 5 == 0 ? 2 : 3);
        }
        LevelNavigation::PlayAs("LP", finished ? 4 : 2, 40);
        EXPECT_TRUE(loop.Load("EndGameScene"));
        Frames(60);
        return *loop.World().Find("Card")->GetComponent<UITemplate::EndGameManager>();
    }
    void Keep(const std::string& name) {
        const fs::path folder = fs::path(PATHWELL_SCREENS_OUTPUT) / GetParam().name;
        fs::create_directories(folder);
        ASSERT_TRUE(renderer->SavePng(folder / name)) << name;
    }
    Engine::PixelRect GameArea() const { return Engine::GameAreaOf({GetParam().width, GetParam().height}); }

    TestSupport::LogGuard log;
    TestSupport::TempFolder data;
    Engine::MemoryPreferences prefs;
    Engine::RecordingAudioBackend audio;
    std::unique_ptr<Engine::HeadlessRenderer> renderer =
        Engine::HeadlessRenderer::Create({GetParam().width, GetParam().height});
    Engine::TextureCache textures{*renderer};
    App::GameLoop loop{Settings(data.Path()), prefs, audio};

private:
    static App::LoopSettings Settings(const fs::path& dataDir) {
        App::LoopSettings settings;
        settings.contentDir = std::getenv("PATHWELL_CONTENT");
        settings.dataDir = dataDir;
        settings.seed = 7;
        return settings;
    }
};

TEST_P(EndGameScreens, FinishedAndNotSharedAndTheStarsBurst) {
    log.Allow("Share with picture");
    Open(false);
    Keep("end_pack.png");

    UITemplate::EndGameManager& screen = Open(true);
    Keep("end_finished.png");
    screen.Share();
    Frames(40);
    Keep("end_shared.png");
    const auto shot = Engine::ImageFile::Load(data.Path() / UITemplate::EndGameManager::SCREENSHOT_FILE);
    ASSERT_TRUE(shot.has_value()) << "a share leaves the screenshot in the data folder";
    EXPECT_EQ(shot->width, GetParam().width);
    EXPECT_EQ(shot->height, GetParam().height);
    EXPECT_LT(TestSupport::BrightestOutside(*shot, GameArea()), 100) << "only the dark background beside the game";

    auto* star = loop.World().Find("Star")->GetComponent<UITemplate::StarEasterEggCollection>();
    for (int tap = 0; tap < UITemplate::StarEasterEggCollection::TAPS_TO_SHOW; ++tap) star->ClickOnStar();
    Frames(20);
    Keep("end_star_burst.png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndGameScreens,
                         ::testing::Values(Shape{"phone_9x16", 1080, 1920}, Shape{"phone_9x21", 1080, 2520},
                                           Shape{"tablet_3x4", 1536, 2048}, Shape{"landscape_16x9", 1920, 1080}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
