// A physics body as a component. Kinematic bodies follow their object's transform every frame;
// dynamic bodies are moved by the physics step (gravity, velocity, impulses) and write their
// position and z angle back to the object. Colliders on the object and its children join it.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Axes a dynamic body may not move along or turn about; combine with |.
enum class RigidbodyConstraints2D { None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3,
                                    FreezeRotation = 4, FreezeAll = 7 };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    // An instant change of momentum (mass from the colliders, density 1).
    void AddImpulse(Vec2 impulse);
    // An instant change of angular momentum, in degree-based units (see PhysicsWorld).
    void AddAngularImpulse(float impulse);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
