/*
 * Mirrors Rigidbody2D and Collider2D components as bodies and shapes of a PhysicsWorld and carries
 * results back. Registration creates the physics objects at once, while Step settles their
 * placement, scale and attachment from the current transforms. Each collider gets a key that
 * doubles as its shape's user value, so trigger events and point queries, which report keys, lead
 * back to a component through ColliderOf. Entries remember what was last exchanged with the
 * physics world, and that memory decides what is sent again.
 */
#include "platform/physics2d/PhysicsScene.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {
namespace {

BodyType ToBodyType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return BodyType::Dynamic;
        case RigidbodyType2D::Kinematic: return BodyType::Kinematic;
        case RigidbodyType2D::Static: return BodyType::Static;
    }
    // Reached only by a value outside the three enumerators, such as a cast integer.
    return BodyType::Static;
}

// Unpacks the flags in the order X, Y, rotation: FreezePosition is 3, binary 011, and gives {true,
// true, false}.
BodyConstraints ToConstraints(RigidbodyConstraints2D constraints) {
    const int bits = static_cast<int>(constraints);
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// The shape's own size folded into its scale: boxes are made 1x1, circles of radius 1.
Vec2 ShapeScale(const Collider2D& collider) {
    // Mirrored objects have negative scale, so the absolute value is used: a box of size (2, 1)
    // under scale (-3, 2) yields (6, 2), and a circle of radius 0.5 under scale (2, 2) yields (1,
    // 1).
    const Vec3 lossy = collider.GetTransform().LossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        return {box->size.x * std::fabs(lossy.x), box->size.y * std::fabs(lossy.y)};
    }
    const auto* circle = static_cast<const CircleCollider2D*>(&collider);
    return {circle->radius * std::fabs(lossy.x), circle->radius * std::fabs(lossy.y)};
}

// Leaves offset and angle unset; PlaceColliders supplies them, which is why AttachCollider clears
// `placed`.
ShapeDef BaseShape(const Collider2D& collider, uint64_t key) {
    ShapeDef def = dynamic_cast<const BoxCollider2D*>(&collider) ? ShapeDef::Box({1, 1}) : ShapeDef::Circle(1.0f);
    def.userValue = key;
    def.isTrigger = collider.isTrigger;
    def.scale = ShapeScale(collider);
    return def;
}

// The components the object has when the notification begins, walked in place: one a hook adds
// waits for the next notification, and the walk stops when a hook destroyed the object at once.
void NotifyObject(GameObject& object, Collider2D& other, bool begin) {
    const ObjectHandle handle = object.Handle();
    const size_t count = object.Components().size();
    // The handle must be tested before object.Components() is touched, because the reference
    // dangles once a hook has destroyed the object. The size test covers hooks that removed
    // components.
    for (size_t i = 0; i < count && World::Current().Get(handle) && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (!component->IsActiveAndEnabled()) continue;
        if (begin) {
            component->OnTriggerEnter2D(other);
        } else {
            component->OnTriggerExit2D(other);
        }
    }
}

// Tells the collider's object, and the object of its body when that is another one.
void Notify(Collider2D& self, Collider2D& other, bool begin) {
    // Both handles are taken before any hook runs, since the first NotifyObject may destroy the
    // collider, its body or either object; after that only the handles are used.
    const ObjectHandle selfObject = self.Owner().Handle();
    Rigidbody2D* body = self.AttachedRigidbody();
    const ObjectHandle bodyObject = body ? body->Owner().Handle() : ObjectHandle{};
    World& world = World::Current();
    if (GameObject* object = world.Get(selfObject)) NotifyObject(*object, other, begin);
    // A body on the collider's own object was already told above, so it is skipped here to avoid a
    // second call.
    if (!bodyObject.IsNull() && !(bodyObject == selfObject)) {
        if (GameObject* object = world.Get(bodyObject)) NotifyObject(*object, other, begin);
    }
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    const PhysicsScene* scene = PhysicsScene::Current();
    return scene ? scene->OverlapPoint(point) : nullptr;
}

// Only one scene may exist at a time. The registered system captures `this`, so the destructor has
// to remove it from the world, and the world must outlive the scene.
PhysicsScene::PhysicsScene(World& world) : _world(world) {
    assert(_current == nullptr);
    _current = this;
    _systemId = _world.AddSystem(FramePhase::Physics, [this] { Step(Time::DeltaTime()); });
}

PhysicsScene::~PhysicsScene() {
    _world.RemoveSystem(_systemId);
    _current = nullptr;
}

// Linear search. The pointer is into _bodies, so adding or removing a body invalidates it.
PhysicsScene::BodyEntry* PhysicsScene::FindBody(const Rigidbody2D* body) {
    for (BodyEntry& entry : _bodies) {
        if (entry.component.Get() == body) return &entry;
    }
    return nullptr;
}

// Gives a null id for a body that is not registered; impulse calls rely on this to do nothing.
BodyId PhysicsScene::BodyOf(const Rigidbody2D& body) const {
    for (const BodyEntry& entry : _bodies) {
        if (entry.component.Get() == &body) return entry.id;
    }
    return {};
}

void PhysicsScene::AddBody(Rigidbody2D& body) {
    if (FindBody(&body)) return;
    const Transform& transform = body.GetTransform();
    BodyDef def;
    def.type = ToBodyType(body.bodyType);
    def.position = transform.Position().XY();
    def.angleDegrees = transform.AngleZ();
    def.z = transform.Position().z;
    def.gravityScale = body.gravityScale;
    def.constraints = ToConstraints(body.constraints);
    // The body is created where the object stands and marked placed, so the next PlaceBodies moves
    // it only if the transform has changed since.
    _bodies.push_back({&body, _physics.CreateBody(def), transform.Position(), transform.AngleZ(), true});
}

// A body that is not registered is ignored, so OnDisable followed by OnDestroy is harmless.
void PhysicsScene::RemoveBody(Rigidbody2D& body) {
    const auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const BodyEntry& e) { return e.component.Get() == &body; });
    if (it == _bodies.end()) return;
    // Its shapes die with it; their colliders attach anew (to a static body) at the next step.
    for (auto& [key, entry] : _colliders) {
        // The ids must be forgotten here, or DetachCollider would later destroy a shape that went
        // with the body. The null shape is also what makes PlaceColliders attach again.
        if (entry.attachedTo == &body) {
            entry.shape = {};
            entry.attachedTo = nullptr;
            entry.placed = false;
        }
    }
    _physics.DestroyBody(it->id);
    _bodies.erase(it);
}

void PhysicsScene::AddCollider(Collider2D& collider) {
    if (_keys.count(&collider)) return;
    // Keys count up and are not reused, so an event naming a removed collider finds nothing rather
    // than a newer one.
    const uint64_t key = _nextKey++;
    _keys[&collider] = key;
    ColliderEntry& entry = _colliders[key];
    entry.component = &collider;
    AttachCollider(key, entry);
}

void PhysicsScene::RemoveCollider(Collider2D& collider) {
    const auto it = _keys.find(&collider);
    if (it == _keys.end()) return;
    DetachCollider(_colliders[it->second]);
    _colliders.erase(it->second);
    _keys.erase(it);
}

// Needs a live component and an entry without shape or own body. When the rigidbody is not
// registered yet, the collider gets a body of its own, and PlaceColliders moves it over once
// FindBody succeeds.
void PhysicsScene::AttachCollider(uint64_t key, ColliderEntry& entry) {
    Collider2D& collider = *entry.component.Get();
    const Rigidbody2D* rigidbody = collider.AttachedRigidbody();
    const BodyEntry* body = rigidbody ? FindBody(rigidbody) : nullptr;
    BodyId bodyId;
    if (body) {
        bodyId = body->id;
        entry.attachedTo = rigidbody;
    } else {
        BodyDef def;
        def.position = collider.GetTransform().Position().XY();
        def.angleDegrees = collider.GetTransform().AngleZ();
        def.z = collider.GetTransform().Position().z;
        entry.ownBody = _physics.CreateBody(def);
        bodyId = entry.ownBody;
        entry.attachedTo = nullptr;
    }
    entry.shape = _physics.CreateShape(bodyId, BaseShape(collider, key));
    entry.placed = false;
}

// The shape goes before its own body, whose destruction would take the shape along. A rigidbody's
// body is left alone, and the null tests let this run on an entry RemoveBody has already cleared.
void PhysicsScene::DetachCollider(ColliderEntry& entry) {
    if (!entry.shape.IsNull()) _physics.DestroyShape(entry.shape);
    if (!entry.ownBody.IsNull()) _physics.DestroyBody(entry.ownBody);
    entry.shape = {};
    entry.ownBody = {};
    entry.attachedTo = nullptr;
}

void PhysicsScene::PlaceBodies() {
    for (BodyEntry& entry : _bodies) {
        const Rigidbody2D* body = entry.component.Get();
        if (!body) continue;
        const BodyType type = ToBodyType(body->bodyType);
        // Settings are compared first so that only a real change of type or constraints reaches
        // the physics world.
        if (_physics.Type(entry.id) != type) _physics.SetType(entry.id, type);
        _physics.SetGravityScale(entry.id, body->gravityScale);
        const BodyConstraints constraints = ToConstraints(body->constraints);
        if (!(_physics.Constraints(entry.id) == constraints)) _physics.SetConstraints(entry.id, constraints);

        const Transform& transform = body->GetTransform();
        const Vec3 position = transform.Position();
        const float angle = transform.AngleZ();
        // Kinematic and static bodies follow their objects; a dynamic one only when code moved it.
        const bool moved = !(position == entry.lastPosition) || angle != entry.lastAngle;
        // WriteBackDynamicBodies stores the transform it produced, so a body's own motion does not
        // count as a move. If a step left y at 4.9 and y is still 4.9, nothing is sent; if code
        // set it to 10, the body is put there.
        if (moved || !entry.placed) {
            _physics.SetTransform(entry.id, position.XY(), angle, position.z);
            entry.lastPosition = position;
            entry.lastAngle = angle;
            entry.placed = true;
        }
    }
}

// Compares with the physics world's own values instead of a cached copy, so a static collider that
// stays put costs no SetTransform.
void PhysicsScene::PlaceOwnBody(ColliderEntry& entry, const Collider2D& collider) {
    const Vec3 position = collider.GetTransform().Position();
    const float angle = collider.GetTransform().AngleZ();
    if (_physics.Position(entry.ownBody) == position.XY() && _physics.AngleDegrees(entry.ownBody) == angle &&
        _physics.Z(entry.ownBody) == position.z) {
        return;
    }
    _physics.SetTransform(entry.ownBody, position.XY(), angle, position.z);
}

void PhysicsScene::PlaceColliders() {
    for (auto& [key, entry] : _colliders) {
        Collider2D* collider = entry.component.Get();
        if (!collider) continue;
        const Rigidbody2D* wanted = collider->AttachedRigidbody();
        const bool wantedKnown = wanted && FindBody(wanted);
        // A rigidbody that is not registered counts as none, because AttachCollider records null
        // for it. Comparing the raw pointer would rebuild the shape every step.
        if (entry.shape.IsNull() || (wantedKnown ? wanted : nullptr) != entry.attachedTo) {
            DetachCollider(entry);
            AttachCollider(key, entry);
        }
        // Has to come before the reads below, which measure the shape against the body's current
        // position and angle.
        if (!entry.ownBody.IsNull()) PlaceOwnBody(entry, *collider);

        const BodyId body = _physics.Body(entry.shape);
        const Vec2 bodyPosition = _physics.Position(body);
        const float bodyAngle = _physics.AngleDegrees(body);
        const Transform& transform = collider->GetTransform();
        const Vec3 centre = transform.TransformPoint({collider->offset.x, collider->offset.y, 0});
        // Turns the world-space difference into the body's own frame. With the body at (2, 0)
        // turned 90 degrees and the centre at (2, 3), the difference (0, 3) rotated by -90 degrees
        // gives offset (3, 0).
        const Vec2 offset = Rotate(centre.XY() - bodyPosition, -bodyAngle * DEG_TO_RAD);
        const float angle = transform.AngleZ() - bodyAngle;
        const float z = centre.z - _physics.Z(body);
        const Vec2 scale = ShapeScale(*collider);
        // A new shape has `placed` false, which forces placement, scale and trigger through
        // whatever the remembered values hold.
        if (!entry.placed || !(offset == entry.offset) || angle != entry.angle || z != entry.z) {
            _physics.SetPlacement(entry.shape, offset, angle, z);
        }
        if (!entry.placed || !(scale == entry.scale)) _physics.SetScale(entry.shape, scale);
        if (!entry.placed || collider->isTrigger != entry.trigger) _physics.SetTrigger(entry.shape, collider->isTrigger);
        entry.offset = offset;
        entry.angle = angle;
        entry.z = z;
        entry.scale = scale;
        entry.trigger = collider->isTrigger;
        entry.placed = true;
    }
}

void PhysicsScene::WriteBackDynamicBodies() {
    for (BodyEntry& entry : _bodies) {
        Rigidbody2D* body = entry.component.Get();
        // Other body types are driven by their objects, so writing them back would reverse the
        // direction of control.
        if (!body || _physics.Type(entry.id) != BodyType::Dynamic) continue;
        Transform& transform = body->GetTransform();
        const Vec2 position = _physics.Position(entry.id);
        // The simulation moves bodies in x and y only, so the object keeps its z, and below its x
        // and y Euler angles.
        const Vec3 world{position.x, position.y, transform.Position().z};
        transform.SetPosition(world);
        const Vec3 euler = transform.EulerAngles();
        transform.SetEulerAngles({euler.x, euler.y, _physics.AngleDegrees(entry.id)});
        // Read back from the transform rather than copied from the physics result: PlaceBodies
        // compares exactly, and rounding in the transform would otherwise look like a move by game
        // code.
        entry.lastPosition = transform.Position();
        entry.lastAngle = transform.AngleZ();
    }
}

// Null both for an unknown key and for an entry whose component no longer resolves.
Collider2D* PhysicsScene::ColliderOf(uint64_t key) const {
    const auto it = _colliders.find(key);
    return it == _colliders.end() ? nullptr : it->second.component.Get();
}

void PhysicsScene::Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        Collider2D* a = ColliderOf(event.userValueA);
        Collider2D* b = ColliderOf(event.userValueB);
        if (!a || !b) continue;  // a collider that is gone has nobody to tell
        const bool begin = event.phase == TriggerPhase::Begin;
        const uint64_t keyA = event.userValueA;
        const uint64_t keyB = event.userValueB;
        // Each side is told about the other, a's first; b's side hears nothing if that call
        // removed either one.
        Notify(*a, *b, begin);
        // The first notification may have removed either collider.
        a = ColliderOf(keyA);
        b = ColliderOf(keyB);
        if (a && b) Notify(*b, *a, begin);
    }
}

// Bodies are placed before colliders because shape offsets are relative to them. Transforms are
// written back before dispatch, so trigger hooks see the positions after this step.
void PhysicsScene::Step(float dt) {
    PlaceBodies();
    PlaceColliders();
    const std::vector<TriggerEvent>& events = _physics.Step(dt, Physics2D::gravity);  // valid until the next step
    WriteBackDynamicBodies();
    Dispatch(events);
}

// Queries the shapes as last placed, so a transform changed since the last step is not yet taken
// into account.
Collider2D* PhysicsScene::OverlapPoint(Vec2 point) const {
    const std::optional<uint64_t> key = _physics.QueryPoint(point);
    return key ? ColliderOf(*key) : nullptr;
}

}  // namespace Engine
