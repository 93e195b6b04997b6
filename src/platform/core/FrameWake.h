// When the game next needs a frame although no input comes. A window whose picture stands still
// sleeps until then instead of ticking: whatever waits for time without moving anything on
// screen (a routine's WaitSeconds, a timer counted in Update, a delayed advertisement) asks for
// its frame here, every frame, so the request lapses with the thing that made it. Work finished
// on another thread wakes the window through MainLoopWake instead. Times are on the clock of
// Time::UnscaledTime.
#pragma once

#include <limits>

namespace Engine {

class FrameWake {
public:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    // A frame is needed once `seconds` of real time have passed since this frame began.
    static void AfterRealSeconds(double seconds);
    // A frame is needed once `seconds` of scaled time have passed (never while time is frozen).
    static void AfterSeconds(double seconds);
    // Something moves or is polled every frame: the next frame is needed at once.
    static void NextFrame() { AfterRealSeconds(0.0); }

    // The earliest Time::UnscaledTime at which a frame was asked for since the last BeginFrame;
    // NEVER when nothing was.
    static double Next() { return _next; }
    // Forgets the requests of the frame before (the world's frame calls it first).
    static void BeginFrame() { _next = NEVER; }

    static void Reset();

private:
    static inline double _next = NEVER;
};

}  // namespace Engine
