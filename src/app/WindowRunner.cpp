#include "app/FrameTiming.h"
#include "app/Runners.h"
#include "app/WindowedGame.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <optional>

namespace App {
namespace {

// A run told to stop after --frames must get there even on a still screen, which otherwise runs
// no frame until input: it then runs a frame at least this often.
constexpr double COUNTED_IDLE_FRAME_SECONDS = 0.25;

// How long an idle window sleeps at most from `now` (empty: until input or a worker's wake).
std::optional<double> IdleSleep(const WindowedGame& game, const Options& options, double now) {
    std::optional<double> wake = game.IdleWakeTime();
    if (options.frames) wake = std::min(wake.value_or(now + COUNTED_IDLE_FRAME_SECONDS), now + COUNTED_IDLE_FRAME_SECONDS);
    if (!wake) return std::nullopt;
    return *wake - Engine::SdlPlatform::Now();
}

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
            game.WaitForEvent(IdleSleep(game, options, now));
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
