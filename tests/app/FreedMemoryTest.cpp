// The game loop gives the memory a new screen freed while it was built and first drawn back to
// the system once, at the first drawn frame that shows nothing new, and again after the next
// scene load; frames that draw nothing, or that show a change, never do.
#include "app/GameLoop.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class FreedMemory : public ::testing::Test {
protected:
    App::LoopSettings Settings() const {
        App::LoopSettings settings;
        const char* content = std::getenv("PATHWELL_CONTENT");
        settings.contentDir = content ? content : "content";
        settings.dataDir = data.Path();
        return settings;
    }
    // Draws frames until one is not presented; how many frames gave memory back on the way
    // (the still one included), or -1 when the screen did not come to rest within `limit`.
    int ReturnsUntilStill(App::GameLoop& loop, int limit) {
        int returns = 0;
        for (int i = 0; i < limit; ++i) {
            loop.Frame(FRAME, true);
            if (loop.FreedMemoryReturned()) {
                ++returns;
                EXPECT_FALSE(loop.FramePresented()) << "frame " << i << " showed a change and gave memory back";
            }
            if (!loop.FramePresented()) return returns;
        }
        return -1;
    }

    TestSupport::TempFolder data;
    TestSupport::LogGuard log;
    Engine::MemoryPreferences prefs;
    Engine::RecordingAudioBackend audio;
    std::unique_ptr<Engine::HeadlessRenderer> renderer = Engine::HeadlessRenderer::Create({270, 480});
    Engine::TextureCache textures{*renderer};
};

TEST_F(FreedMemory, GivenBackOnceWhenEachNewScreenStandsStill) {
    App::GameLoop loop(Settings(), prefs, audio);
    loop.AttachRenderer(*renderer, textures, true);
    ASSERT_TRUE(loop.Load("HomeScene"));
    loop.Frame(FRAME, false);
    EXPECT_FALSE(loop.FreedMemoryReturned()) << "a frame that draws nothing cannot tell the screen is still";
    EXPECT_EQ(ReturnsUntilStill(loop, 900), 1);
    for (int i = 0; i < 10; ++i) {
        loop.Frame(FRAME, true);
        ASSERT_FALSE(loop.FreedMemoryReturned()) << "frame " << i << " after the first still one";
    }

    ASSERT_TRUE(loop.Load("EndGameScene"));
    EXPECT_EQ(ReturnsUntilStill(loop, 900), 1) << "the next screen's memory goes back too";
    loop.Frame(FRAME, true);
    EXPECT_FALSE(loop.FreedMemoryReturned());
}

}  // namespace
