// The primary pointer (left mouse button or first touch) and the back key, as the game reads
// them each frame: pressed or released during this frame, held, and the screen position.
// The back key acts when it is let go, as a phone's back button does: holding it does nothing
// yet, and a release that follows no press seen by the game is ignored.
// The runner feeds platform events in; everything else only reads.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

class Input {
public:
    static bool PointerPressedThisFrame() { return _pressed; }
    static bool PointerReleasedThisFrame() { return _released; }
    static bool PointerHeld() { return _held; }
    // Screen pixels, top-left origin, y down.
    static Vec2 PointerPosition() { return _position; }
    // True in the frame the back key was released after a press.
    static bool BackKeyReleasedThisFrame() { return _backReleased; }

    // Called by the runner: clears the per-frame flags before this frame's events.
    static void BeginFrame();
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);
    // The back key went down (key repeats are not passed on) or up.
    static void BackKeyDown() { _backHeld = true; }
    static void BackKeyUp();
    // A whole press and release within one frame, as a script's `back` line gives.
    static void BackKey();
    static void Reset();

private:
    static inline bool _pressed = false;
    static inline bool _released = false;
    static inline bool _held = false;
    static inline bool _backHeld = false;
    static inline bool _backReleased = false;
    static inline Vec2 _position;
};

}  // namespace Engine
