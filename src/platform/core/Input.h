// The primary pointer (left mouse button or first touch) and the back key, as the game reads
// them each frame: pressed or released during this frame, held, and the screen position.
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
    static bool BackKeyPressedThisFrame() { return _back; }

    // Called by the runner: clears the per-frame flags before this frame's events.
    static void BeginFrame();
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);
    static void BackKey() { _back = true; }
    static void Reset();

private:
    static inline bool _pressed = false;
    static inline bool _released = false;
    static inline bool _held = false;
    static inline bool _back = false;
    static inline Vec2 _position;
};

}  // namespace Engine
