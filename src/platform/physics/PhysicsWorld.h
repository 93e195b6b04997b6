// The game's 2D physics world: bodies with box and circle shapes, trigger begin/end events for
// every overlapping pair that holds a trigger (whatever the body types, kinematic against
// kinematic included), and a point query that answers with the shape nearest the viewer.
// It knows nothing of game objects: owners keep the ids and put their own handle in each shape's
// user value. Main thread only. There is no collision response: nothing in the game needs one.
#pragma once

#include "platform/base/Math.h"
#include "platform/physics/BodyDef.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/OverlapSet.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PointQueryFilter.h"
#include "platform/physics/ShapeDef.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/TriggerEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// Handles: every id stays valid until its body or shape is destroyed. Using a dead id is a
// programmer's mistake and asserts, except in IsAlive and the Destroy calls, which accept dead
// ids (a shape dies with its body, and its owner may still destroy it afterwards).
// Bad values (NaN, infinite, negative sizes) are logged and replaced by safe ones.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Bodies ----

    // Creates a body without shapes; its id lives until DestroyBody.
    BodyId CreateBody(const BodyDef& def);
    // Destroys the body and every shape on it; their overlaps end at the next Step or
    // RecomputeOverlaps. A dead id is ignored.
    void DestroyBody(BodyId body);
    // True while the body exists.
    bool IsAlive(BodyId body) const;

    // The body's type.
    BodyType Type(BodyId body) const;
    // Changes the body's type; velocities are kept, so a kinematic body made dynamic starts at rest
    // unless its owner gave it a velocity.
    void SetType(BodyId body, BodyType type);

    // Places the body: origin in world units, angle in degrees (counter-clockwise), depth z
    // (smaller is nearer the viewer). Kinematic bodies are placed this way every frame.
    void SetTransform(BodyId body, Vec2 position, float angleDegrees, float z);
    // The body's origin in world units.
    Vec2 Position(BodyId body) const;
    // The body's angle in degrees; a spinning dynamic body is not wrapped into 0..360.
    float AngleDegrees(BodyId body) const;
    // The body's depth.
    float Z(BodyId body) const;

    // Velocity of the centre of mass, world units per second.
    Vec2 LinearVelocity(BodyId body) const;
    // Sets the velocity of the centre of mass, world units per second (frozen axes stay 0 on the next step).
    void SetLinearVelocity(BodyId body, Vec2 velocity);
    // Angular velocity, degrees per second, counter-clockwise.
    float AngularVelocity(BodyId body) const;
    // Sets the angular velocity, degrees per second.
    void SetAngularVelocity(BodyId body, float degreesPerSecond);
    // The factor applied to the gravity passed to Step.
    float GravityScale(BodyId body) const;
    // Sets the factor applied to the gravity passed to Step (0: gravity does not act).
    void SetGravityScale(BodyId body, float scale);
    // The frozen axes.
    BodyConstraints Constraints(BodyId body) const;
    // Freezes or frees axes; the velocity along a frozen axis is dropped at once.
    void SetConstraints(BodyId body, BodyConstraints constraints);
    // True unless the body was disabled.
    bool IsEnabled(BodyId body) const;
    // A disabled body is not advanced and its shapes leave the world (their overlaps end at the
    // next recompute) until it is enabled again.
    void SetEnabled(BodyId body, bool enabled);

    // Mass of the body's enabled shapes with density 1 (their total area); 1 when they have no area.
    float Mass(BodyId body) const;
    // Rotational inertia about the centre of mass with density 1, mass * length^2; 0 when the
    // shapes have no area (angular impulses then do nothing).
    float Inertia(BodyId body) const;
    // Centre of mass in world units.
    Vec2 WorldCenterOfMass(BodyId body) const;

    // Dynamic bodies only (others ignore it): velocity += impulse / Mass(), at the centre of mass,
    // so the impulse is in mass * world units per second. Frozen axes keep no velocity.
    void ApplyImpulse(BodyId body, Vec2 impulse);
    // Dynamic bodies only (others ignore it): angular velocity (degrees per second) += impulse /
    // Inertia(). The impulse is in degree units, mass * length^2 * degrees per second, matching
    // AngularVelocity; a unit box (inertia 1/6) given 360 turns at 2160 degrees per second.
    void ApplyAngularImpulse(BodyId body, float impulse);

    // ---- Shapes ----

    // Adds a shape to a living body; its id lives until DestroyShape or the body's destruction.
    ShapeId CreateShape(BodyId body, const ShapeDef& def);
    // Destroys the shape. Every overlap it had ends at the next Step or RecomputeOverlaps, with
    // the user values it had. A dead id is ignored.
    void DestroyShape(ShapeId shape);
    // True while the shape exists.
    bool IsAlive(ShapeId shape) const;
    // The body the shape is on.
    BodyId Body(ShapeId shape) const;
    // The owner's handle given at creation.
    uint64_t UserValue(ShapeId shape) const;

    // Sets the owner's world scale: box size * |scale|, circle radius * max(|x|, |y|).
    void SetScale(ShapeId shape, Vec2 scale);
    // Places the shape on its body: centre in the body's frame (world units, not scaled), angle
    // relative to the body in degrees, depth relative to the body's z.
    void SetPlacement(ShapeId shape, Vec2 offset, float angleOffsetDegrees, float zOffset);
    // True when the shape is a trigger.
    bool IsTrigger(ShapeId shape) const;
    // Makes the shape a trigger or a solid shape; its pairs are re-evaluated at the next recompute.
    void SetTrigger(ShapeId shape, bool isTrigger);
    // True unless the shape was disabled (the body's own flag is not included).
    bool IsEnabled(ShapeId shape) const;
    // A disabled shape leaves the world (its overlaps end at the next recompute; queries miss it).
    void SetEnabled(ShapeId shape, bool enabled);

    // ---- Simulation ----

    // Advances dynamic bodies by `dt` seconds (>= 0) under `gravity` (world units per second^2),
    // then recomputes overlaps. Semi-implicit Euler: v += gravity * gravityScale * dt, then the
    // centre of mass moves by v * dt and the angle by angularVelocity * dt; frozen axes hold the
    // centre of mass or the angle. Returns the trigger events as RecomputeOverlaps does.
    const std::vector<TriggerEvent>& Step(float dt, Vec2 gravity);
    // Compares the overlaps of every pair holding a trigger with the last recompute and returns
    // the changes: all ends first, then all begins, each sorted by (shapeA, shapeB) in creation
    // order. Shapes on the same body never pair. Only shapes that moved or changed since the
    // last recompute are tested again. The list is valid until the next Step or recompute.
    const std::vector<TriggerEvent>& RecomputeOverlaps();
    // True when the two shapes overlapped at the last recompute.
    bool AreOverlapping(ShapeId a, ShapeId b) const;

    // The user value of the shape containing `worldPoint` (outline included) that is nearest the
    // viewer: the camera looks towards +z, so the smallest world z wins; among equal z the shape
    // created last wins (it is drawn on top). Sees every move made so far, recomputed or not.
    std::optional<uint64_t> QueryPoint(Vec2 worldPoint, PointQueryFilter filter = {}) const;

private:
    struct BodySlot {
        uint32_t serial = 0;  // 0 while the slot is free
        BodyDef def;          // type, transform, velocities, constraints, enabled
        float mass = 1.0f;
        float inertia = 0.0f;
        Vec2 localCenter;     // centre of mass in the body's frame
        std::vector<uint32_t> shapes;  // shape slots, in creation order
    };

    struct ShapeSlot {
        uint32_t serial = 0;  // 0 while the slot is free
        uint32_t body = 0;    // body slot
        ShapeDef def;         // as given, with bad values replaced
        ShapeGeometry local;  // in the body's frame
        ShapeGeometry world;
        Rect bounds;          // of `world`
        float worldZ = 0.0f;
        int32_t proxy = -1;   // broad-phase proxy while active, else -1
        bool awaitsPairing = false;
    };

    // An overlap cut short by destroying one of its shapes; its end is reported at the next
    // recompute with the user values the shapes had.
    struct EndedByDestroy {
        ShapePair pair;
        uint64_t userValueA = 0;
        uint64_t userValueB = 0;
    };

    BodySlot& LiveBody(BodyId body);
    const BodySlot& LiveBody(BodyId body) const;
    ShapeSlot& LiveShape(ShapeId shape);
    const ShapeSlot& LiveShape(ShapeId shape) const;
    ShapeId IdOf(uint32_t shapeSlot) const;
    bool IsActive(const ShapeSlot& shape) const;

    void RefreshShape(uint32_t shapeSlot);
    void RefreshBodyShapes(uint32_t bodySlot);
    void UpdateMass(BodySlot& body);
    void Integrate(BodySlot& body, float dt, Vec2 gravity);
    void ReleaseShape(uint32_t shapeSlot);
    void CollectRefreshedShapes();
    void FindPairsOfRefreshedShapes();
    bool MayPair(const ShapeSlot& a, const ShapeSlot& b) const;
    static bool BoundsTouch(Rect a, Rect b);
    TriggerEvent EventOf(TriggerPhase phase, ShapePair pair) const;

    std::vector<BodySlot> _bodies;
    std::vector<uint32_t> _freeBodies;
    std::vector<ShapeSlot> _shapes;
    std::vector<uint32_t> _freeShapes;
    uint32_t _nextBodySerial = 1;
    uint32_t _nextShapeSerial = 1;

    BroadPhase _broadPhase;
    OverlapSet _overlaps;
    std::vector<uint32_t> _awaitingPairing;   // shape slots changed since the last recompute
    std::vector<EndedByDestroy> _endedByDestroy;

    // Scratch lists of RecomputeOverlaps, kept so that a warm step allocates little.
    std::vector<ShapeId> _refreshed;
    std::vector<ShapePair> _found;
    std::vector<ShapePair> _ended;
    std::vector<ShapePair> _begun;
    std::vector<uint32_t> _candidates;
    std::vector<TriggerEvent> _events;        // what the last recompute returned
};

}  // namespace Engine
