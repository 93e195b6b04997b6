// The game on a screen of its own, a desktop window or the browser's canvas: SDL started, the
// host with its window made and its first scene loaded, links, share and text input handed to
// the platform; then frame by frame the window's events go into the game and it runs the real
// time since the last frame. The desktop's loop and the browser's frame callback both drive it,
// each waiting between frames in its own way.
#pragma once

#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "platform/app/SdlPlatform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace App {

class WindowedGame {
public:
    // After this long without input and without a changed picture, with no routine waiting for
    // the next frame, the game is idle: it runs no frame until input comes or the time something
    // asked for through FrameWake (a timed wait, a timer counted in Update), so a game that sits
    // still costs no CPU. Any input brings the full frame rate back at once, and so does
    // anything that moves on screen. The second of full frames after the last change lets what
    // a change sets off frame by frame (layout, a condition a routine waits for) run its course.
    static constexpr double IDLE_AFTER_SECONDS = 1.0;

    // Starts SDL and the game; `openUrl` opens the game's links. Ok() tells whether it worked.
    WindowedGame(const Options& options, std::function<void(const std::string&)> openUrl);
    // Closes the game (everything is saved), then SDL.
    ~WindowedGame() = default;
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // False when SDL, the window or the first scene could not be made (logged).
    bool Ok() const { return _started; }
    GameHost& Host() { return *_host; }

    // One frame starting at `now` (seconds of SdlPlatform::Now): the window's events since the
    // last frame go into the game (pointer and keys, pause, size, redraw), then the game runs
    // the time since the last frame. `otherInput` says the caller fed input of its own (the
    // browser's back gesture). False, with nothing run, when the window was closed.
    bool Frame(double now, bool otherInput = false);
    // True when neither input nor a changed picture came for IDLE_AFTER_SECONDS before `now`
    // and the last frame asked for no next one at once.
    bool Idle(double now) const;
    // When an idle game needs its next frame without input (seconds of SdlPlatform::Now): the
    // earliest time asked for through FrameWake, but never more than Time's longest frame after
    // the last one, since a longer frame is clamped and would leave the time short. Empty when
    // nothing is asked for: only input or a worker's wake brings the next frame.
    std::optional<double> IdleWakeTime() const;
    // When the last frame started (seconds of SdlPlatform::Now).
    double LastFrameStart() const { return _lastFrame; }
    // True when events wait to be polled (input or window changes).
    bool EventsPending() { return _platform.HasPendingEvents(); }
    // Sleeps until an event arrives or, when given, `seconds` pass (desktop only: the browser
    // never waits).
    void WaitForEvent(std::optional<double> seconds) { _platform.WaitForEvent(seconds); }

private:
    Engine::SdlPlatform _platform;
    std::unique_ptr<GameHost> _host;  // after the platform: the game goes before SDL stops
    bool _started = false;
    double _lastFrame = 0.0;
    double _lastActivity = 0.0;
};

}  // namespace App
