// Helpers on the 2D affine maps that place UI elements on the screen: the inverse (screen
// point back into an element's own space, for hit tests), the scale a map applies along each
// axis (for the pixel size pictures are rasterised at) and the screen bounds of a rectangle.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Affine2.h"

#include <optional>

namespace Engine {

// Screen-space rectangle in pixels, top-left origin, y down (edges, not size).
struct ScreenBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // The part both boxes cover (empty when they do not meet).
    ScreenBox Intersect(const ScreenBox& other) const;
};

// The map that undoes `map`; nothing when it squashes space flat (a zero scale).
std::optional<Affine2> Inverse(const Affine2& map);
// How long a unit step along x and along y of the mapped space comes out (always >= 0).
Vec2 AxisScale(const Affine2& map);
// The axis-aligned screen box around `rect` (in the map's source space).
ScreenBox BoundsOf(const Affine2& map, Rect rect);
// `rect` moved and resized slightly so that its edges land on whole screen pixels, when `map`
// neither rotates nor shears; `rect` unchanged otherwise. Nine-sliced pictures use it so the
// seams between their pieces fall on pixel edges and never open into gaps.
Rect SnapToPixels(const Affine2& map, Rect rect);

}  // namespace Engine
