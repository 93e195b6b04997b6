// The 2D physics of the running scene: the system that keeps the physics world in step with
// the colliders and bodies of the objects, and the queries game code asks of it.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    // World units per second squared, for dynamic bodies.
    static inline Vec2 gravity{0.0f, -9.81f};

    // The collider containing `point` that is nearest the viewer (smallest world z), triggers
    // included; null when none does.
    static Collider2D* OverlapPoint(Vec2 point);
};

}  // namespace Engine
