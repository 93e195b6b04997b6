#include "app/FrameTiming.h"
#include "app/Runners.h"
#include "app/WindowedGame.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace App {
namespace {

// Plays until the window closes; the game, the window and SDL are gone when it returns.
int PlayInWindow(const Options& options, FrameTiming& timing) {
    WindowedGame game(options, Engine::SdlPlatform::OpenUrl);
    if (!game.Ok()) return 1;
    int64_t frames = 0;
    while (!GameLoop::CloseRequested()) {
        const double now = Engine::SdlPlatform::Now();
        if (!game.Frame(now)) break;
        timing.FrameEnded(now);
        if (options.frames && ++frames >= *options.frames) break;

        if (game.Idle(now)) {
            const std::optional<double> wake = game.IdleWakeTime();
            game.WaitForEvent(wake ? std::optional<double>(*wake - Engine::SdlPlatform::Now()) : std::nullopt);
        } else {
            const double frameTime = 1.0 / std::max(1, Engine::Time::TargetFrameRate());
            Engine::SdlPlatform::Sleep(frameTime - (Engine::SdlPlatform::Now() - now));
        }
    }
    timing.ClosingStarted();
    return 0;
}

}  // namespace

int RunWindowed(const Options& options) {
    FrameTiming timing;
    const int exitCode = PlayInWindow(options, timing);
    if (options.timing) timing.Print();
    return exitCode;
}

}  // namespace App
