/*
 * Brings up the platform, the host and the first scene in that order, then runs one frame per
 * call. Construction stops at the first step that fails and leaves _started false, so Ok() must be
 * checked before Frame or Host() is used. Frame records the times from which Idle and IdleWakeTime
 * work.
 */
#include "app/WindowedGame.h"

#include "app/HostSetup.h"
#include "platform/app/Application.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/ShareSheet.h"
#include "platform/app/TextInputSwitch.h"
#include "platform/core/FrameWake.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace App {
namespace {

// Pixels per window point: 1080 pixels across 540 points gives 2. A window of zero width gives 1
// instead of dividing by zero.
float PixelScale(const Engine::SdlWindowRenderer& window) {
    const Engine::PixelSize points = window.WindowSizeInPoints();
    const Engine::PixelSize pixels = window.WindowSizeInPixels();
    return points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1.0f;
}

}  // namespace

WindowedGame::WindowedGame(const Options& options, std::function<void(const std::string&)> openUrl)
    : _platform(false) {
    if (!_platform.Ok()) return;
    _host = std::make_unique<GameHost>(MakeHostSettings(options, false));
    if (!_host->Ok()) return;
    // The handlers are set before Start so that they are in place while the first scene loads.
    Engine::Application::SetUrlOpener(std::move(openUrl));
    Engine::ShareSheet::SetHandler(Engine::SdlPlatform::ShareToClipboard);
    Engine::TextInputSwitch::SetSwitch(Engine::SdlPlatform::SetTextInput);
    if (!_host->Start(FirstScene(options))) return;
    Engine::QuitSignals::GameRunning();
    _started = true;
    // Taken after loading, so the first frame's delta does not include the load time.
    _lastFrame = Engine::SdlPlatform::Now();
    _lastActivity = _lastFrame;
}

bool WindowedGame::Frame(double now, bool otherInput) {
    Engine::SdlWindowRenderer& window = *_host->Window();
    const Engine::PlatformEvents events = _platform.Poll(PixelScale(window));
    if (events.quit) return false;
    if (events.paused) _host->Loop().Pause(true);
    if (events.resumed) _host->Loop().Pause(false);
    if (events.resized) {
        const Engine::PixelSize size = window.WindowSizeInPixels();
        _host->Resize(size.width, size.height);
    }
    if (events.redraw) _host->Loop().RequestRedraw();
    _host->Frame(static_cast<float>(now - _lastFrame), true);
    if (otherInput || events.input || events.redraw || _host->FramePresented()) _lastActivity = now;
    _lastFrame = now;
    return true;
}

bool WindowedGame::Idle(double now) const {
    if (now - _lastActivity <= IDLE_AFTER_SECONDS) return false;
    // A wake time already reached means a frame is wanted now, so the game is not idle.
    return Engine::FrameWake::Next() > Engine::Time::UnscaledTime();
}

std::optional<double> WindowedGame::IdleWakeTime() const {
    const double wanted = Engine::FrameWake::Next();
    if (wanted == Engine::FrameWake::NEVER) return std::nullopt;
    // Moves a game-clock time onto the platform clock: with the last frame at 100.0 and game time
    // 40.0, a wake at 40.1 gives 100.1 if the cap allows it. An overdue wake gives the last
    // frame's start.
    const double fromLastFrame = std::min(wanted - Engine::Time::UnscaledTime(), double{Engine::Time::MAXIMUM_DELTA_TIME});
    return _lastFrame + std::max(fromLastFrame, 0.0);
}

}  // namespace App
