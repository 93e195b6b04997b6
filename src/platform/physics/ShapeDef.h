// What a shape on a physics body is made from: a box or a circle, where it sits on its body,
// the world scale of its owner, the trigger flag and the owner's handle (user value).
#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Engine {

enum class ShapeKind { Box, Circle };

// Shapes are placed in their body's frame: `offset` is the centre relative to the body's origin in
// world units, already including the owner's scale and parent transforms (the owner computes it);
// `scale` only multiplies the shape's own size. This keeps a child collider exact while the
// object above it is scaled, for example a tile that grows in from scale 0.
struct ShapeDef {
    ShapeKind kind = ShapeKind::Box;
    Vec2 size{1.0f, 1.0f};            // box: full width and height before scale, world units
    float radius = 0.5f;              // circle: radius before scale, world units
    Vec2 offset;                      // centre in the body's frame, world units, not scaled
    float angleOffsetDegrees = 0.0f;  // box: turn relative to the body
    float zOffset = 0.0f;             // depth relative to the body's z
    Vec2 scale{1.0f, 1.0f};           // owner's world scale: box size * |scale|, radius * max(|x|, |y|)
    bool isTrigger = false;           // pairs with at least one trigger produce TriggerEvents
    bool enabled = true;              // a disabled shape touches nothing and is never hit by queries
    uint32_t layer = 0;               // 0..31, matched against PointQueryFilter::layerMask
    uint64_t userValue = 0;           // the owner's handle, handed back by events and queries

    // A box of `size` centred at `offset` and turned by `angleOffsetDegrees` on its body.
    static ShapeDef Box(Vec2 size, Vec2 offset = {}, float angleOffsetDegrees = 0.0f) {
        ShapeDef def;
        def.kind = ShapeKind::Box;
        def.size = size;
        def.offset = offset;
        def.angleOffsetDegrees = angleOffsetDegrees;
        return def;
    }

    // A circle of `radius` centred at `offset` on its body.
    static ShapeDef Circle(float radius, Vec2 offset = {}) {
        ShapeDef def;
        def.kind = ShapeKind::Circle;
        def.radius = radius;
        def.offset = offset;
        return def;
    }
};

}  // namespace Engine
