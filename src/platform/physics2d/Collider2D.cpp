/*
 * Colliders enter the current physics scene when enabled and leave it when disabled or destroyed,
 * and find their body by walking up the object tree.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/PhysicsScene.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (GameObject* object = &Owner(); object; object = object->Parent()) {
        // A disabled body doesn't stop the search: with one here and an enabled one on the parent,
        // the parent's is returned.
        if (Rigidbody2D* body = object->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider2D::OnEnable() {
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsScene* scene = PhysicsScene::Current()) scene->RemoveCollider(*this);
}

// If OnDisable already ran, this asks for removal a second time, so RemoveCollider must accept a
// collider it no longer holds.
void Collider2D::OnDestroy() { OnDisable(); }

void BoxCollider2D::Register(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>([](auto& t) {
        t.Field("isTrigger", &BoxCollider2D::isTrigger).Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
    });
}

void CircleCollider2D::Register(ComponentRegistry& registry) {
    registry.Register<CircleCollider2D>([](auto& t) {
        // The quoted names are independent of the members, so renaming a member alone keeps the
        // registered name.
        t.Field("isTrigger", &CircleCollider2D::isTrigger)
            .Field("offset", &CircleCollider2D::offset)
            .Field("radius", &CircleCollider2D::radius);
    });
}

}  // namespace Engine
