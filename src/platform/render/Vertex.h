// One corner of a drawn triangle as the renderer takes it: position in screen pixels
// (top-left origin, y down), a colour that tints the texture, and a texture coordinate.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct Vertex {
    Vec2 position;       // screen pixels, (0, 0) is the top-left corner of the output
    Color colour;        // multiplies the texel; 0..1 per channel
    Vec2 uv;             // texture coordinate, (0, 0) top-left, (1, 1) bottom-right; kept in 0..1
};

}  // namespace Engine
