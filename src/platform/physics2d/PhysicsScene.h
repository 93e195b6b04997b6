// Keeps the physics world in step with the scene's Rigidbody2D and Collider2D components: every
// frame (in the physics phase) it places bodies and shapes from their objects' transforms,
// advances dynamic bodies, writes them back, and tells components about trigger contacts that
// began or ended. One exists per running game; PhysicsScene::Current() reaches it.
#pragma once

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsWorld.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Engine {

class Collider2D;
class Rigidbody2D;
class World;

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    static PhysicsScene* Current() { return _current; }

    // Called by the components as they become active or inactive.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

    // Places everything, advances `dt` seconds, writes dynamic bodies back, reports triggers.
    void Step(float dt);
    Collider2D* OverlapPoint(Vec2 point) const;

    BodyId BodyOf(const Rigidbody2D& body) const;
    PhysicsWorld& Physics() { return _physics; }

private:
    struct BodyEntry {
        Ref<Rigidbody2D> component;
        BodyId id;
        Vec3 lastPosition;  // where the body was last placed or last put its object
        float lastAngle = 0.0f;
        bool placed = false;
    };
    struct ColliderEntry {
        Ref<Collider2D> component;
        ShapeId shape;
        BodyId ownBody;                 // a static body of its own when no Rigidbody2D carries it
        const Rigidbody2D* attachedTo = nullptr;
        // What was last handed to the physics world, so unchanged shapes are not re-tested.
        Vec2 offset;
        float angle = 0.0f;
        float z = 0.0f;
        Vec2 scale;
        bool trigger = false;
        bool placed = false;
    };

    void PlaceBodies();
    void PlaceColliders();
    void AttachCollider(uint64_t key, ColliderEntry& entry);
    void DetachCollider(ColliderEntry& entry);
    void WriteBackDynamicBodies();
    void Dispatch(const std::vector<TriggerEvent>& events);
    Collider2D* ColliderOf(uint64_t key) const;
    void PlaceOwnBody(ColliderEntry& entry, const Collider2D& collider);
    BodyEntry* FindBody(const Rigidbody2D* body);

    World& _world;
    uint64_t _systemId;
    PhysicsWorld _physics;
    std::vector<BodyEntry> _bodies;
    std::map<uint64_t, ColliderEntry> _colliders;  // by user value, in creation order
    std::unordered_map<const Collider2D*, uint64_t> _keys;
    uint64_t _nextKey = 1;
    static inline PhysicsScene* _current = nullptr;
};

}  // namespace Engine
