// The emitter's world transform as the simulation needs it: position, rotation and one
// uniform scale (for a non-uniformly scaled object pass the mean of its two scales).
#pragma once

#include "platform/base/Math.h"

#include <cmath>

namespace Engine {

struct EmitterTransform {
    Vec2 position;          // world units
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scale = 1.0f;

    // `local` turned by the rotation (no scale, no translation).
    Vec2 Rotate(Vec2 local) const {
        const float radians = rotation * DEG_TO_RAD;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {local.x * c - local.y * s, local.x * s + local.y * c};
    }
    // `world` turned back by the rotation.
    Vec2 RotateBack(Vec2 world) const {
        const float radians = rotation * DEG_TO_RAD;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {world.x * c + world.y * s, -world.x * s + world.y * c};
    }
};

}  // namespace Engine
