// What the UI event system tells a component about a pointer (mouse or first touch).
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct PointerEventData {
    Vec2 position;       // screen pixels, top-left origin, y down
    Vec2 pressPosition;  // where the current press began
    int pointerId = 0;   // 0: mouse or first touch
};

}  // namespace Engine
