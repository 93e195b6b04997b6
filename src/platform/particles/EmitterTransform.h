// The emitter's world transform as the simulation needs it: position, rotation and one
// uniform scale (for a non-uniformly scaled object pass the mean of its two scales).
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct EmitterTransform {
    Vec2 position;          // world units
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scale = 1.0f;

    // `local` turned by the rotation (no scale, no translation).
    Vec2 Rotate(Vec2 local) const { return Engine::Rotate(local, rotation * DEG_TO_RAD); }
    // `world` turned back by the rotation.
    Vec2 RotateBack(Vec2 world) const { return Engine::Rotate(world, -rotation * DEG_TO_RAD); }
};

}  // namespace Engine
