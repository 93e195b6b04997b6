// Every screen at the shapes a player meets (a 9:16 and a 9:21 phone, a 3:4 tablet, a landscape
// desktop window) in English, German, Russian and Turkish: the program plays from home to a
// solved level and shoots each screen, then the end of a pack. The pictures stay in the build's
// tests/e2e/screens/<language>/<shape> folders to be looked at; the test checks their size, that
// the board sits in the middle, that beside the portrait game area of a landscape window there is
// only the dark background (no button, no text), and that a panel over the level darkens that
// background too.
#include "support/ImageChecks.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include "platform/render/GameArea.h"
#include "platform/render/ImageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width;
    int height;
};

// True for the face of a movable tile (yellow) or of a fixed one (blue-grey, darker and less blue
// than the buttons).
bool TileFace(const uint8_t* p) {
    const bool yellow = p[0] > 200 && p[1] > 140 && p[1] < 210 && p[2] < 110;
    const bool blueGrey = p[0] >= 0x55 && p[0] <= 0x80 && p[1] >= 0x65 && p[1] <= 0x90 && p[2] >= 0x80 && p[2] <= 0xB5 && p[2] > p[0] + 0x20;
    return yellow || blueGrey;
}

// The horizontal centre of the pixels of the board's tile faces, or -1 without any. The first
// level's movable tiles alone stand off centre; with its fixed tiles they balance.
double TileCentreX(const Engine::Image& image) {
    double sum = 0.0;
    long count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            if (TileFace(p)) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / static_cast<double>(count) : -1.0;
}

// The mean of all channels of the pixels outside `area`; -1 when the area covers the image.
double MeanOutside(const Engine::Image& image, const Engine::PixelRect& area) {
    double sum = 0.0;
    long count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height) continue;
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            sum += (p[0] + p[1] + p[2]) / 3.0;
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<double>(count) : -1.0;
}

// The background art and the dialog's shade stay below this; buttons and texts are far brighter.
constexpr int DARK_BACKGROUND = 100;

// The program plays in a folder of its own (the single case and the whole-binary run of this
// test may run at the same time); the pictures are copied to the build's screens folder after.
class ScreenShots : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {
protected:
    const Shape& Screen() const { return std::get<0>(GetParam()); }
    const char* Language() const { return std::get<1>(GetParam()); }
    Engine::PixelRect GameArea() const { return Engine::GameAreaOf({Screen().width, Screen().height}); }

    void TearDown() override {
        const fs::path kept = fs::path(PATHWELL_E2E_OUTPUT) / "screens" / Language() / Screen().name;
        fs::create_directories(kept);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".png") continue;
            // Copied beside its place, then renamed over it: a reader never sees half a picture.
            const fs::path part = kept / (entry.path().filename().string() + ".part" + std::to_string(::getpid()));
            fs::copy_file(entry.path(), part, fs::copy_options::overwrite_existing);
            fs::rename(part, kept / entry.path().filename());
        }
    }
    std::string Size() const { return std::to_string(Screen().width) + "x" + std::to_string(Screen().height); }
    void ExpectShot(const std::string& file) const {
        const auto image = Engine::ImageFile::Load(folder / file);
        ASSERT_TRUE(image.has_value()) << file;
        EXPECT_EQ(image->width, Screen().width) << file;
        EXPECT_EQ(image->height, Screen().height) << file;
        EXPECT_LT(TestSupport::BrightestOutside(*image, GameArea()), DARK_BACKGROUND) << file << ": only the background beside the game";
    }
    // Beside the game area, `file` (a panel over the level) is darker than the level alone.
    void ExpectShadeBeside(const std::string& file, double levelAlone) const {
        const auto image = Engine::ImageFile::Load(folder / file);
        ASSERT_TRUE(image.has_value()) << file;
        EXPECT_LT(MeanOutside(*image, GameArea()), levelAlone * 0.8) << file << ": the panel's shade darkens the bars too";
    }

    TestSupport::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_P(ScreenShots, EveryScreenIsShotAndTheGameSitsInTheMiddle) {
    ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--size", Size(), "--lang", Language(), "--data-dir",
                                        (folder / "data").string(), "--script",
                                        std::string(PATHWELL_E2E_SCRIPTS) + "/every_screen.txt"}, folder).exitCode,
              0)
        << std::ifstream(folder / "output.txt").rdbuf();
    ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--size", Size(), "--lang", Language(), "--data-dir",
                                        (folder / "data").string(), "--scene", "EndGameScene", "--frames", "40",
                                        "--screenshot", "end.png"}, folder).exitCode,
              0)
        << std::ifstream(folder / "output.txt").rdbuf();
    for (const char* shot : {"consent.png", "home.png", "settings.png", "settings_typing.png", "settings_refused.png",
                             "languages.png", "consent_settings.png", "rating.png", "wheel.png",
                             "wheel_spin.png", "wheel_paid.png", "leaderboards.png", "signin.png",
                             "packs.png", "statistics.png", "levels.png", "level.png", "pause.png", "level_settings.png",
                             "level_languages.png", "video.png", "hint.png", "solved.png", "level_signin.png", "end.png"}) {
        ExpectShot(shot);
    }

    const auto level = Engine::ImageFile::Load(folder / "level.png");
    ASSERT_TRUE(level.has_value());
    const double centre = TileCentreX(*level);
    ASSERT_GE(centre, 0.0) << "the board's tiles show";
    EXPECT_LT(std::abs(centre - Screen().width * 0.5), Screen().width * 0.05) << "the board is centred";

    const double levelAlone = MeanOutside(*level, GameArea());
    if (levelAlone < 0.0) return;  // the game area is the whole screen: no bars beside it
    for (const char* shot : {"pause.png", "level_settings.png", "level_languages.png"}) ExpectShadeBeside(shot, levelAlone);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShots,
                         ::testing::Combine(::testing::Values(Shape{"phone_9x16", 1080, 1920}, Shape{"phone_9x21", 1080, 2520},
                                                              Shape{"tablet_3x4", 1536, 2048},
                                                              Shape{"landscape_16x9", 1920, 1080}),
                                            ::testing::Values("en", "de", "ru", "tr")),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param);
                         });

}  // namespace
