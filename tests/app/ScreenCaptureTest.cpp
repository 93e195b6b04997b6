// Screenshots the game asks for: only bare file names in the data folder are taken, and the game
// loop writes the next frame there as a picture of the screen's size, drawn even when the runner
// would not have drawn it, once per request.
#include "app/GameLoop.h"
#include "platform/app/Application.h"
#include "platform/app/ScreenCapture.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageFile.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The folder /data/pathwell is never created here, so an accepted name has to be answered from the
// text alone, with nothing written yet.
TEST(ScreenCapture, TakesOnlyBareFileNamesInTheDataFolder) {
    struct Case {
        const char* name;
        bool taken;
    };
    const Case cases[] = {
        {"screenshot.png", true}, {"shot-2_b.png", true}, {"../screenshot.png", false}, {"/tmp/screenshot.png", false},
        {"shots/screenshot.png", false}, {"..", false}, {".hidden.png", false}, {"", false}, {"a b.png", false},
    };
    Engine::Application::SetDataFolder("/data/pathwell");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogGuard log;
        // Only the refused names announce a log message; an accepted one is expected to pass
        // without it.
        if (!c.taken) log.Expect("Screenshot refused");
        // A request outlives the call that made it. Without this reset the third case, which is
        // refused, would still find shot-2_b.png pending from the second.
        Engine::ScreenCapture::Reset();
        const auto path = Engine::ScreenCapture::CaptureScreenshot(c.name);
        ASSERT_EQ(path.has_value(), c.taken);
        if (c.taken) {
            EXPECT_EQ(*path, std::filesystem::path("/data/pathwell") / c.name);
            EXPECT_EQ(Engine::ScreenCapture::Pending(), path);
        } else {
            EXPECT_FALSE(Engine::ScreenCapture::Pending().has_value()) << "a refused name leaves nothing to answer";
        }
    }
}

TEST(ScreenCapture, TheGameLoopWritesTheNextFrameOnceEvenWhenNotAskedToDraw) {
    TestSupport::TempFolder data;
    Engine::MemoryPreferences prefs;
    Engine::RecordingAudioBackend audio;
    App::LoopSettings settings;
    const char* content = std::getenv("PATHWELL_CONTENT");
    // Checked before use, because getenv returns null when the variable is not set.
    ASSERT_NE(content, nullptr);
    settings.contentDir = content;
    settings.dataDir = data.Path();
    auto renderer = Engine::HeadlessRenderer::Create({540, 960});
    Engine::TextureCache textures(*renderer);
    App::GameLoop loop(settings, prefs, audio);  // drawing on the renderer: goes first
    loop.AttachRenderer(*renderer, textures, false);
    ASSERT_TRUE(loop.Load("EndGameScene"));
    loop.Frame(1.0f / 60.0f, false);

    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("screenshot.png"));
    const std::filesystem::path file = data.Path() / "screenshot.png";
    EXPECT_FALSE(std::filesystem::exists(file)) << "written from the next frame, not at once";
    // The second argument is false again, as in the frame before the request, so the pending
    // request alone has to bring about the drawing. The picture then has the 540 by 960 the
    // renderer was created with.
    loop.Frame(1.0f / 60.0f, false);
    const auto image = Engine::ImageFile::Load(file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    EXPECT_FALSE(Engine::ScreenCapture::Pending().has_value());

    // The first picture has to go before the next frame runs; if it stayed, the check below would
    // fail even when the loop wrote nothing more.
    std::filesystem::remove(file);
    loop.Frame(1.0f / 60.0f, false);
    EXPECT_FALSE(std::filesystem::exists(file)) << "one picture per request";
}

}  // namespace
