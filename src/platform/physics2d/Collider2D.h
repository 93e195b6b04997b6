// Collision shapes as components: a box or a circle with an offset, solid or a trigger. A
// collider belongs to the body of its object or of the nearest parent with a Rigidbody2D (or
// stands alone as a static shape). Triggers report OnTriggerEnter2D / OnTriggerExit2D to the
// components of both objects involved (and of their bodies' objects).
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;

    // The body this collider moves with, or null for a static shape.
    Rigidbody2D* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1.0f, 1.0f};

    static void Register(ComponentRegistry& registry);
};

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
