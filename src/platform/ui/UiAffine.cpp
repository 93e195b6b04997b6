// Inverse, axis scale, screen bounds and pixel snapping of the affine maps that place UI
// elements.
#include "platform/ui/UiAffine.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Boxes that do not meet give crossed edges, which IsEmpty reports: spans 0 to 10 and 20 to 30
// give left 20 and right 10.
ScreenBox ScreenBox::Intersect(const ScreenBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

std::optional<Affine2> Inverse(const Affine2& m) {
    const float determinant = m.a * m.d - m.b * m.c;
    // A determinant this close to zero means the map flattens the plane to a line or a point, so
    // no inverse exists; a NaN or infinite one is refused too.
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / determinant;
    Affine2 result;
    result.a = m.d * inv;
    result.b = -m.b * inv;
    result.c = -m.c * inv;
    result.d = m.a * inv;
    // The inverse must send (tx, ty) back to the origin, so its translation is the inverted linear
    // part applied to (tx, ty), negated.
    result.tx = -(result.a * m.tx + result.c * m.ty);
    result.ty = -(result.b * m.tx + result.d * m.ty);
    return result;
}

// The lengths of the images of the two unit vectors: a = 3, b = 4 gives 5 along x. Mirroring does
// not show in the result.
Vec2 AxisScale(const Affine2& m) { return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}; }

ScreenBox BoundsOf(const Affine2& map, Rect rect) {
    const Vec2 corners[4] = {map.Apply({rect.x, rect.y}), map.Apply({rect.x + rect.width, rect.y}),
                             map.Apply({rect.x + rect.width, rect.y + rect.height}),
                             map.Apply({rect.x, rect.y + rect.height})};
    // Starts from a real corner, not from zeros, which would stretch the box to the screen origin.
    // All four corners are needed because under rotation any of them can be the outermost.
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.top = std::min(box.top, corner.y);
        box.bottom = std::max(box.bottom, corner.y);
    }
    return box;
}

Rect SnapToPixels(const Affine2& map, Rect rect) {
    constexpr float AXIS_ALIGNED = 1e-6f;
    if (std::fabs(map.b) > AXIS_ALIGNED || std::fabs(map.c) > AXIS_ALIGNED) return rect;
    const std::optional<Affine2> back = Inverse(map);
    if (!back) return rect;
    const Vec2 a = map.Apply({rect.x, rect.y});
    const Vec2 b = map.Apply({rect.x + rect.width, rect.y + rect.height});
    // With a scale of 2 and no offset, x edges 0.3 and 5.2 map to 0.6 and 10.4, round to 1 and 10,
    // and come back as 0.5 and 5.
    const Vec2 snappedA = back->Apply({std::round(a.x), std::round(a.y)});
    const Vec2 snappedB = back->Apply({std::round(b.x), std::round(b.y)});
    // A map that flips an axis can swap which corner is the smaller after rounding, so the origin
    // and size are taken without relying on corner order.
    return {std::min(snappedA.x, snappedB.x), std::min(snappedA.y, snappedB.y), std::fabs(snappedB.x - snappedA.x),
            std::fabs(snappedB.y - snappedA.y)};
}

}  // namespace Engine
