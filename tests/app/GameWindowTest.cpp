// The real game in a window (SDL's dummy video driver), as the window runner drives it: a window
// event brings back a picture that did not change, the window opens where it was closed, or at
// its first size when that place is on no display any more, and the windowed game the desktop's
// loop and the browser's frame callback share turns idle when nothing moves, wakes on input, and
// sleeps between frames only as long as what waits for time allows.
#include "app/GameHost.h"
#include "app/WindowPlacement.h"
#include "app/WindowedGame.h"
#include "platform/app/SdlPlatform.h"
#include "platform/prefs/SqlitePreferences.h"
#include "profile/GameScores.h"
#include "services/AdManager.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"
#include "ui_state/GameManager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class GameWindow : public ::testing::Test {
protected:
    App::HostSettings Settings() const {
        App::HostSettings settings;
        settings.dataDir = data.Path();
        const char* content = std::getenv("PATHWELL_CONTENT");
        settings.contentDir = content ? content : "content";
        return settings;
    }
    // Runs frames until one is not presented (nothing moves any more); false after `limit`.
    static bool SettleUntilUnchanged(App::GameHost& host, int limit) {
        for (int i = 0; i < limit; ++i) {
            host.Frame(FRAME, true);
            if (!host.FramePresented()) return true;
        }
        return false;
    }

    Engine::SdlPlatform platform{false};
    TestSupport::TempFolder data;
    TestSupport::LogGuard log;  // the dummy driver has no accelerated renderer
    void SetUp() override { log.Allow("No accelerated renderer"); }
};

TEST_F(GameWindow, AWindowEventRedrawsAnUnchangedPicture) {
    ASSERT_TRUE(platform.Ok());
    App::GameHost host(Settings());
    ASSERT_TRUE(host.Ok());
    ASSERT_TRUE(host.Start("HomeScene"));
    ASSERT_TRUE(SettleUntilUnchanged(host, 600)) << "the home screen never came to rest";

    for (const SDL_WindowEventID windowEvent : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SHOWN}) {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        event.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(host.Window()->NativeWindow()));
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        const Engine::PlatformEvents events = platform.Poll(1.0f);
        EXPECT_TRUE(events.redraw) << "window event " << windowEvent;
        if (events.redraw) host.Loop().RequestRedraw();
        host.Frame(FRAME, true);
        EXPECT_TRUE(host.FramePresented()) << "window event " << windowEvent << ": the picture was not shown again";
        host.Frame(FRAME, true);
        EXPECT_FALSE(host.FramePresented()) << "window event " << windowEvent << ": one redraw is enough";
    }
}

TEST_F(GameWindow, TheStillHouseBannerLeavesAnUnchangedPictureUnshown) {
    ASSERT_TRUE(platform.Ok());
    App::GameHost host(Settings());
    ASSERT_TRUE(host.Ok());
    ASSERT_TRUE(host.Start("HomeScene"));
    for (int i = 0; i < 300 && !UITemplate::AdManager::IsBannerVisible(); ++i) host.Frame(FRAME, true);
    ASSERT_TRUE(UITemplate::AdManager::IsBannerVisible()) << "the banner loads within five seconds";
    ASSERT_TRUE(SettleUntilUnchanged(host, 600)) << "the home screen with its banner never came to rest";
    for (int i = 0; i < 120; ++i) {
        host.Frame(FRAME, true);
        EXPECT_FALSE(host.FramePresented()) << "frame " << i << " after the screen came to rest was shown again";
    }
}

TEST_F(GameWindow, OpensWhereItWasClosedUnlessNoDisplayShowsThatPlace) {
    ASSERT_TRUE(platform.Ok());
    const std::vector<Engine::PixelRect> displays = Engine::SdlWindowRenderer::UsableDisplayAreas();
    ASSERT_FALSE(displays.empty());
    const Engine::PixelRect first = App::DefaultWindowRect(displays.front());
    {
        App::GameHost host(Settings());
        ASSERT_TRUE(host.Ok());
        EXPECT_EQ(host.Window()->Geometry().height, first.height) << "85 % of the usable display height";
        EXPECT_EQ(host.Window()->Geometry().width, first.width);
        SDL_Window* window = static_cast<SDL_Window*>(host.Window()->NativeWindow());
        SDL_SetWindowPosition(window, 30, 40);
        SDL_SetWindowSize(window, 300, 500);
    }
    {
        App::GameHost host(Settings());
        ASSERT_TRUE(host.Ok());
        const Engine::PixelRect reopened = host.Window()->Geometry();
        EXPECT_EQ(reopened.x, 30);
        EXPECT_EQ(reopened.y, 40);
        EXPECT_EQ(reopened.width, 300);
        EXPECT_EQ(reopened.height, 500);
    }
    {
        Engine::SqlitePreferences store(data.Path());
        store.SetInt(App::WINDOW_X_KEY, displays.front().x + displays.front().width + 5000);
    }
    App::GameHost host(Settings());
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(host.Window()->Geometry().height, first.height) << "a place off every display is ignored";
}

// A window game that starts on home with its data and rasterised art in `data`.
App::Options HomeInWindow(const TestSupport::TempFolder& data) {
    App::Options options;
    options.dataDir = data.Path().string();
    options.cacheDir = (data.Path() / "cache").string();  // not the player's cache folder
    options.scene = "HomeScene";
    return options;
}

// Both runners wait between frames while the game is idle (the desktop sleeps for events, the
// browser skips refreshes), so a game that never turned idle would burn a phone's battery on a
// still screen, and one that stayed idle through input would answer a touch late.
TEST(WindowedGame, TurnsIdleWhenNothingMovesAndWakesOnInput) {
    TestSupport::TempFolder data;
    TestSupport::LogGuard log;
    log.Allow("No accelerated renderer");
    App::WindowedGame game(HomeInWindow(data), [](const std::string&) {});
    ASSERT_TRUE(game.Ok());
    double now = game.LastFrameStart();
    for (int i = 0; i < 1200 && !game.Idle(now); ++i) {
        now += FRAME;
        ASSERT_TRUE(game.Frame(now));
    }
    ASSERT_TRUE(game.Idle(now)) << "the home screen never came to rest";
    EXPECT_FALSE(game.EventsPending());

    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    EXPECT_TRUE(game.EventsPending()) << "the runner sees the input waiting before the frame";
    now += FRAME;
    ASSERT_TRUE(game.Frame(now));
    EXPECT_FALSE(game.Idle(now)) << "input wakes the game at once";
    EXPECT_FALSE(game.EventsPending()) << "the frame took the event";
    EXPECT_TRUE(game.Idle(now + App::WindowedGame::IDLE_AFTER_SECONDS + FRAME));
}

// The runners' loop without its waiting: full frames while the game is not idle, and once it is,
// the next frame only at the time the game asked to be woken (none: it would sleep until input).
struct SimulatedRunner {
    App::WindowedGame& game;
    double now;
    int idleFrames = 0;  // frames run because a wake time came, not input or motion

    // Runs frames for `seconds` of simulated time or until `stop` holds; false when the game
    // fell asleep with nothing to wake it.
    bool Run(double seconds, const std::function<bool()>& stop) {
        const double end = now + seconds;
        while (now < end && !stop()) {
            if (game.Idle(now)) {
                const std::optional<double> wake = game.IdleWakeTime();
                if (!wake) return false;
                EXPECT_GT(*wake, now - 1e-9) << "a wake time in the past";
                now = std::max(*wake, now);
                ++idleFrames;
            } else {
                now += FRAME;
            }
            if (!game.Frame(now)) return false;
        }
        return true;
    }
};

// Home waiting for the consent answer has nothing to wait for but the player: the window sleeps
// until input. Once consent is answered and a spin is due, the still home screen opens the
// daily wheel after its delay; the sleeping window must wake for it on time, in a few frames
// rather than a frame every 1/60 s.
TEST(WindowedGame, AStillScreenSleepsUntilInputOrTheTimeSomethingWaitsFor) {
    struct Case {
        const char* name;
        bool consentAnswered;
    };
    for (const Case c : {Case{"consent asked", false}, Case{"consent answered, a spin due", true}}) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder data;
        TestSupport::LogGuard log;
        log.Allow("No accelerated renderer");
        if (c.consentAnswered) Engine::SqlitePreferences(data.Path()).SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 0);
        App::WindowedGame game(HomeInWindow(data), [](const std::string&) {});
        ASSERT_TRUE(game.Ok());
        SimulatedRunner runner{game, game.LastFrameStart()};
        const auto wheelUp = [] { return UITemplate::GameManager::GameState() == UITemplate::GameState::Wheel; };
        const double start = runner.now;
        const bool awake = runner.Run(30.0, wheelUp);
        if (!c.consentAnswered) {
            EXPECT_FALSE(awake) << "the home screen never fell asleep";
            EXPECT_FALSE(wheelUp());
            continue;
        }
        ASSERT_TRUE(awake) << "asleep with the wheel still to open, after " << runner.now - start << " s";
        ASSERT_TRUE(wheelUp()) << "the wheel did not open in 30 s";
        EXPECT_LT(runner.now - start, 13.0) << "the wheel opens ten seconds after home is up, not later";
        EXPECT_GT(runner.idleFrames, 0) << "the wheel's wait never let the window sleep";
        EXPECT_LT(runner.idleFrames, 60) << "a sleeping window ticked instead of waking when due";
    }
}

}  // namespace
