// Padding inside a layout group's rectangle, in canvas units. In scene files an object with any
// of "left", "right", "top", "bottom" (missing members are 0).
#pragma once

#include "platform/core/FieldCodec.h"

namespace Engine {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    // Sum along axis 0 (x) or 1 (y).
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    // Where placement starts along an axis: left for x, top for y.
    float Start(int axis) const { return axis == 0 ? left : top; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldCodec<RectOffset> {
    static bool Read(RectOffset& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const RectOffset& v, Json& out);
};

}  // namespace Engine
