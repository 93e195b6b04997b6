#include "app/FrameTiming.h"
#include "app/GameHost.h"
#include "app/HostSetup.h"
#include "app/Runners.h"
#include "platform/app/Application.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/SdlPlatform.h"
#include "platform/app/ShareSheet.h"
#include "platform/app/TextInputSwitch.h"
#include "platform/core/Time.h"
#include "platform/render/SdlWindowRenderer.h"

#include <algorithm>

namespace App {
namespace {

// After this long without input and without a changed picture the window ticks slowly, waiting
// for events, so a game that sits still costs next to no CPU; any event brings the full frame
// rate back at once, and so does anything that moves on screen.
constexpr double IDLE_AFTER_SECONDS = 1.0;
constexpr double IDLE_TICK_SECONDS = 0.25;

float PixelScale(const Engine::SdlWindowRenderer& window) {
    const Engine::PixelSize points = window.WindowSizeInPoints();
    const Engine::PixelSize pixels = window.WindowSizeInPixels();
    return points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1.0f;
}

// Plays until the window closes; the game, the window and SDL are gone when it returns.
int PlayInWindow(const Options& options, FrameTiming& timing) {
    Engine::SdlPlatform platform(false);
    if (!platform.Ok()) return 1;
    GameHost host(MakeHostSettings(options, false));
    if (!host.Ok()) return 1;
    Engine::Application::SetUrlOpener(Engine::SdlPlatform::OpenUrl);
    Engine::ShareSheet::SetHandler(Engine::SdlPlatform::ShareToClipboard);
    Engine::TextInputSwitch::SetSwitch(Engine::SdlPlatform::SetTextInput);
    if (!host.Start(FirstScene(options))) return 1;
    Engine::QuitSignals::GameRunning();
    Engine::SdlWindowRenderer& window = *host.Window();

    double last = Engine::SdlPlatform::Now();
    double lastActivity = last;
    int64_t frames = 0;
    while (!GameLoop::CloseRequested()) {
        const Engine::PlatformEvents events = platform.Poll(PixelScale(window));
        if (events.quit) break;
        if (events.paused) host.Loop().Pause(true);
        if (events.resumed) host.Loop().Pause(false);
        if (events.resized) {
            const Engine::PixelSize size = window.WindowSizeInPixels();
            host.Resize(size.width, size.height);
        }
        if (events.redraw) host.Loop().RequestRedraw();
        const double now = Engine::SdlPlatform::Now();
        host.Frame(static_cast<float>(now - last), true);
        timing.FrameEnded(now);
        if (events.input || events.redraw || host.FramePresented()) lastActivity = now;
        last = now;
        if (options.frames && ++frames >= *options.frames) break;

        if (now - lastActivity > IDLE_AFTER_SECONDS) {
            platform.WaitForEvent(IDLE_TICK_SECONDS);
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
