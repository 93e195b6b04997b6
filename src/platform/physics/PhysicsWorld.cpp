// PhysicsWorld: slot storage for bodies and shapes, integration of dynamic bodies, incremental
// overlap pairing through the broad phase, and the front-most point query.
// Shape geometry and broad-phase proxies are updated as soon as something moves, so queries are
// always current; only the pairing (and with it the events) waits for a recompute.
#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// Works in two stages: a change to a body or shape updates geometry and tree at once and queues
// the shape, then a recompute turns the queue into pairs and the changes in pairs into trigger
// events. Moving, scaling, enabling and stepping all go through RefreshShape, which keeps
// geometry, proxy and queue in line. Destroying a shape takes another path: ReleaseShape saves its
// overlaps with their user values, so the next recompute can still report their end. Overlaps
// produce events only and never change a position or velocity.
bool IsFinite(float v) { return std::isfinite(v); }

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string ToText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string ToText(Vec2 value) {
    std::ostringstream text;
    text << '(' << value.x << ", " << value.y << ')';
    return text.str();
}

// One line naming the call, the bad value, whose it is and what is used instead, e.g.
// "PhysicsWorld.SetScale: bad scale (nan, 1) for shape 3, using (1, 1)".
void LogBadValue(std::string_view method, std::string_view name, const std::string& value, std::string_view owner,
                 uint32_t serial, const std::string& replacement) {
    std::ostringstream line;
    line << "PhysicsWorld." << method << ": bad " << name << ' ' << value << " for " << owner << ' ' << serial << ", "
         << replacement;
    Log::Write(line.str());
}

// Where a value comes from, for the log line that refuses it.
struct Origin {
    std::string_view method;
    std::string_view owner;  // "body" or "shape"
    uint32_t serial;
};

// `value` when finite, else `fallback` with a log line.
template <typename Value>
Value Checked(Value value, Value fallback, Origin origin, std::string_view name) {
    // The overloads of IsFinite and ToText follow Value, so this serves float and Vec2 alike. A
    // vector with one bad component is replaced whole.
    if (IsFinite(value)) return value;
    LogBadValue(origin.method, name, ToText(value), origin.owner, origin.serial, "using " + ToText(fallback));
    return fallback;
}

// A size or radius: finite and not negative, else 0 with a log line.
float CheckedLength(float value, Origin origin, std::string_view name) {
    // Zero passes without a log line, while -2, NaN or infinity is logged and becomes 0.
    if (std::isfinite(value) && value >= 0.0f) return value;
    LogBadValue(origin.method, name, ToText(value), origin.owner, origin.serial, "using 0");
    return 0.0f;
}

// The shape definition with every bad value replaced and logged.
ShapeDef SanitizedShape(ShapeDef def, uint32_t serial) {
    const Origin origin{"CreateShape", "shape", serial};
    def.size = {CheckedLength(def.size.x, origin, "width"), CheckedLength(def.size.y, origin, "height")};
    def.radius = CheckedLength(def.radius, origin, "radius");
    def.offset = Checked(def.offset, Vec2{}, origin, "offset");
    def.angleOffsetDegrees = Checked(def.angleOffsetDegrees, 0.0f, origin, "angle offset");
    def.zOffset = Checked(def.zOffset, 0.0f, origin, "z offset");
    def.scale = Checked(def.scale, Vec2{1.0f, 1.0f}, origin, "scale");
    // QueryPoint shifts the layer mask by this number, so layers are held to 0..31: 31 is kept, 32
    // becomes 0.
    if (def.layer >= 32) {
        LogBadValue(origin.method, "layer", std::to_string(def.layer), origin.owner, serial, "using 0");
        def.layer = 0;
    }
    return def;
}

// The body definition with every bad value replaced and logged.
BodyDef SanitizedBody(BodyDef def, uint32_t serial) {
    const Origin origin{"CreateBody", "body", serial};
    def.position = Checked(def.position, Vec2{}, origin, "position");
    def.angleDegrees = Checked(def.angleDegrees, 0.0f, origin, "angle");
    def.z = Checked(def.z, 0.0f, origin, "z");
    def.linearVelocity = Checked(def.linearVelocity, Vec2{}, origin, "velocity");
    def.angularVelocityDegrees = Checked(def.angularVelocityDegrees, 0.0f, origin, "angular velocity");
    def.gravityScale = Checked(def.gravityScale, 1.0f, origin, "gravity scale");
    return def;
}

Vec2 WithoutFrozenAxes(Vec2 velocity, BodyConstraints constraints) {
    if (constraints.freezePositionX) velocity.x = 0.0f;
    if (constraints.freezePositionY) velocity.y = 0.0f;
    return velocity;
}

// Takes a free slot or appends one; returns its index.
template <typename Slot>
uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<uint32_t>& freeSlots) {
    // The slot freed last is reused first. Appending may reallocate the vector, so callers take
    // references to its slots after this call, not before.
    if (!freeSlots.empty()) {
        const uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

// ---- Bodies ----

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
    // A counter that wrapped round to 0 would hand out the serial that stands for no body.
    assert(_nextBodySerial != 0 && "body serials exhausted");
    const uint32_t index = TakeSlot(_bodies, _freeBodies);
    BodySlot& body = _bodies[index];
    body = BodySlot{};
    // The serial is assigned before the definition is checked, because the log lines name the body
    // by it.
    body.serial = _nextBodySerial++;
    body.def = SanitizedBody(def, body.serial);
    // A definition may ask for both a velocity and a frozen axis; the freeze wins.
    body.def.linearVelocity = WithoutFrozenAxes(body.def.linearVelocity, body.def.constraints);
    if (body.def.constraints.freezeRotation) body.def.angularVelocityDegrees = 0.0f;
    return {index, body.serial};
}

void PhysicsWorld::DestroyBody(BodyId body) {
    // A null or outdated id is ignored, so destroying a body twice has no effect.
    if (!IsAlive(body)) return;
    BodySlot& slot = _bodies[body.index];
    // ReleaseShape leaves the body's list alone, so this loop can walk it. No mass update is
    // needed, since the body goes too.
    for (uint32_t shapeSlot : slot.shapes) ReleaseShape(shapeSlot);
    slot = BodySlot{};
    _freeBodies.push_back(body.index);
}

bool PhysicsWorld::IsAlive(BodyId body) const {
    // The range test comes before the slot is read. The serial then rejects an id whose slot was
    // taken again: id {2, 5} fails once slot 2 carries serial 9.
    return !body.IsNull() && body.index < _bodies.size() && _bodies[body.index].serial == body.serial;
}

BodyType PhysicsWorld::Type(BodyId body) const { return LiveBody(body).def.type; }

// Position, velocity and pairs stay as they are; the type decides whether Step and the impulses
// act on the body.
void PhysicsWorld::SetType(BodyId body, BodyType type) { LiveBody(body).def.type = type; }

void PhysicsWorld::SetTransform(BodyId body, Vec2 position, float angleDegrees, float z) {
    BodySlot& slot = LiveBody(body);
    // The transform is taken whole or not at all: one bad number keeps the old position, angle and
    // z.
    if (!IsFinite(position) || !std::isfinite(angleDegrees) || !std::isfinite(z)) {
        const std::string value = ToText(position) + " angle " + ToText(angleDegrees) + " z " + ToText(z);
        LogBadValue("SetTransform", "transform", value, "body", body.serial, "keeping the last one");
        return;
    }
    BodyDef& def = slot.def;
    // An owner that places an unmoved body every frame ends here, so its shapes are not queued for
    // pairing. The comparison is exact: even a tiny difference counts as a move.
    if (def.position == position && def.angleDegrees == angleDegrees && def.z == z) return;
    def.position = position;
    def.angleDegrees = angleDegrees;
    def.z = z;
    RefreshBodyShapes(body.index);
}

Vec2 PhysicsWorld::Position(BodyId body) const { return LiveBody(body).def.position; }

float PhysicsWorld::AngleDegrees(BodyId body) const { return LiveBody(body).def.angleDegrees; }

float PhysicsWorld::Z(BodyId body) const { return LiveBody(body).def.z; }

Vec2 PhysicsWorld::LinearVelocity(BodyId body) const { return LiveBody(body).def.linearVelocity; }

void PhysicsWorld::SetLinearVelocity(BodyId body, Vec2 velocity) {
    BodySlot& slot = LiveBody(body);
    slot.def.linearVelocity = Checked(velocity, slot.def.linearVelocity, {"SetLinearVelocity", "body", body.serial}, "velocity");
}

float PhysicsWorld::AngularVelocity(BodyId body) const { return LiveBody(body).def.angularVelocityDegrees; }

void PhysicsWorld::SetAngularVelocity(BodyId body, float degreesPerSecond) {
    BodySlot& slot = LiveBody(body);
    slot.def.angularVelocityDegrees = Checked(degreesPerSecond, slot.def.angularVelocityDegrees,
                                              {"SetAngularVelocity", "body", body.serial}, "angular velocity");
}

float PhysicsWorld::GravityScale(BodyId body) const { return LiveBody(body).def.gravityScale; }

void PhysicsWorld::SetGravityScale(BodyId body, float scale) {
    BodySlot& slot = LiveBody(body);
    slot.def.gravityScale = Checked(scale, slot.def.gravityScale, {"SetGravityScale", "body", body.serial}, "gravity scale");
}

BodyConstraints PhysicsWorld::Constraints(BodyId body) const { return LiveBody(body).def.constraints; }

void PhysicsWorld::SetConstraints(BodyId body, BodyConstraints constraints) {
    BodyDef& def = LiveBody(body).def;
    def.constraints = constraints;
    // Clears motion already under way on a newly frozen axis; unfreezing later does not bring that
    // velocity back.
    def.linearVelocity = WithoutFrozenAxes(def.linearVelocity, constraints);
    if (constraints.freezeRotation) def.angularVelocityDegrees = 0.0f;
}

bool PhysicsWorld::IsEnabled(BodyId body) const { return LiveBody(body).def.enabled; }

void PhysicsWorld::SetEnabled(BodyId body, bool enabled) {
    BodySlot& slot = LiveBody(body);
    if (slot.def.enabled == enabled) return;
    slot.def.enabled = enabled;
    // The shapes enter or leave the tree here. The mass stays, because UpdateMass reads the
    // shapes' own enabled flags and not the body's.
    RefreshBodyShapes(body.index);
}

float PhysicsWorld::Mass(BodyId body) const { return LiveBody(body).mass; }

float PhysicsWorld::Inertia(BodyId body) const { return LiveBody(body).inertia; }

Vec2 PhysicsWorld::WorldCenterOfMass(BodyId body) const {
    const BodySlot& slot = LiveBody(body);
    // The centre is stored in body space, so it is turned before the position is added: centre (1,
    // 0) on a body at (5, 5) turned by 90 degrees lies at (5, 6).
    return slot.def.position + Rotate(slot.localCenter, slot.def.angleDegrees * DEG_TO_RAD);
}

void PhysicsWorld::ApplyImpulse(BodyId body, Vec2 impulse) {
    BodySlot& slot = LiveBody(body);
    if (slot.def.type != BodyType::Dynamic) return;
    if (!IsFinite(impulse)) {
        LogBadValue("ApplyImpulse", "impulse", ToText(impulse), "body", body.serial, "ignoring it");
        return;
    }
    // UpdateMass stores 1 when the shapes give no mass, which keeps this division defined. Impulse
    // (6, 0) on mass 3 adds 2 to the x velocity, unless x is frozen.
    slot.def.linearVelocity = WithoutFrozenAxes(slot.def.linearVelocity + impulse * (1.0f / slot.mass), slot.def.constraints);
}

void PhysicsWorld::ApplyAngularImpulse(BodyId body, float impulse) {
    BodySlot& slot = LiveBody(body);
    // Inertia is 0 when the shapes give no mass, so the last test also guards the division below.
    if (slot.def.type != BodyType::Dynamic || slot.def.constraints.freezeRotation || slot.inertia <= 0.0f) return;
    if (!std::isfinite(impulse)) {
        LogBadValue("ApplyAngularImpulse", "impulse", ToText(impulse), "body", body.serial, "ignoring it");
        return;
    }
    slot.def.angularVelocityDegrees += impulse / slot.inertia;
}

// ---- Shapes ----

ShapeId PhysicsWorld::CreateShape(BodyId body, const ShapeDef& def) {
    assert(IsAlive(body) && "CreateShape on a destroyed body");
    assert(_nextShapeSerial != 0 && "shape serials exhausted");
    const uint32_t index = TakeSlot(_shapes, _freeShapes);
    ShapeSlot& shape = _shapes[index];
    shape = ShapeSlot{};
    shape.serial = _nextShapeSerial++;
    shape.body = body.index;
    shape.def = SanitizedShape(def, shape.serial);
    // The geometry in body space is cached, so a moving body only needs ToWorld and no rebuild
    // from the definition.
    shape.local = LocalGeometry(shape.def);
    BodySlot& bodySlot = _bodies[body.index];
    // The shape has to be in the body's list before UpdateMass runs, or its mass would not count.
    bodySlot.shapes.push_back(index);
    UpdateMass(bodySlot);
    RefreshShape(index);
    return {index, shape.serial};
}

void PhysicsWorld::DestroyShape(ShapeId shape) {
    if (!IsAlive(shape)) return;
    BodySlot& body = _bodies[_shapes[shape.index].body];
    // A slot number left in the list would make the body refresh whichever shape takes that slot
    // next.
    std::erase(body.shapes, shape.index);
    ReleaseShape(shape.index);
    UpdateMass(body);
}

bool PhysicsWorld::IsAlive(ShapeId shape) const {
    return !shape.IsNull() && shape.index < _shapes.size() && _shapes[shape.index].serial == shape.serial;
}

BodyId PhysicsWorld::Body(ShapeId shape) const {
    const ShapeSlot& slot = LiveShape(shape);
    // The slot still holds the shape's own body, because DestroyBody releases the shapes before it
    // gives the slot back.
    return {slot.body, _bodies[slot.body].serial};
}

uint64_t PhysicsWorld::UserValue(ShapeId shape) const { return LiveShape(shape).def.userValue; }

void PhysicsWorld::SetScale(ShapeId shape, Vec2 scale) {
    ShapeSlot& slot = LiveShape(shape);
    const Vec2 checked = Checked(scale, slot.def.scale, {"SetScale", "shape", shape.serial}, "scale");
    // An unchanged scale, including a bad one replaced by the current value, causes no mass update
    // and no pairing.
    if (checked == slot.def.scale) return;
    slot.def.scale = checked;
    slot.local = LocalGeometry(slot.def);
    UpdateMass(_bodies[slot.body]);
    RefreshShape(shape.index);
}

void PhysicsWorld::SetPlacement(ShapeId shape, Vec2 offset, float angleOffsetDegrees, float zOffset) {
    ShapeSlot& slot = LiveShape(shape);
    ShapeDef& def = slot.def;
    const Origin origin{"SetPlacement", "shape", shape.serial};
    def.offset = Checked(offset, def.offset, origin, "offset");
    def.angleOffsetDegrees = Checked(angleOffsetDegrees, def.angleOffsetDegrees, origin, "angle offset");
    def.zOffset = Checked(zOffset, def.zOffset, origin, "z offset");
    slot.local = LocalGeometry(def);
    UpdateMass(_bodies[slot.body]);
    RefreshShape(shape.index);
}

bool PhysicsWorld::IsTrigger(ShapeId shape) const { return LiveShape(shape).def.isTrigger; }

void PhysicsWorld::SetTrigger(ShapeId shape, bool isTrigger) {
    ShapeSlot& slot = LiveShape(shape);
    if (slot.def.isTrigger == isTrigger) return;
    slot.def.isTrigger = isTrigger;
    // The geometry is the same, but MayPair reads the trigger flag, so pairs may begin or end
    // without any movement.
    RefreshShape(shape.index);
}

bool PhysicsWorld::IsEnabled(ShapeId shape) const { return LiveShape(shape).def.enabled; }

void PhysicsWorld::SetEnabled(ShapeId shape, bool enabled) {
    ShapeSlot& slot = LiveShape(shape);
    if (slot.def.enabled == enabled) return;
    slot.def.enabled = enabled;
    // A disabled shape no longer counts towards its body's mass, centre of mass or inertia.
    UpdateMass(_bodies[slot.body]);
    RefreshShape(shape.index);
}

// ---- Simulation ----

const std::vector<TriggerEvent>& PhysicsWorld::Step(float dt, Vec2 gravity) {
    assert(std::isfinite(dt) && dt >= 0.0f && "Step needs a finite, non-negative time step");
    if (!IsFinite(gravity)) {
        Log::Write("PhysicsWorld.Step: bad gravity " + ToText(gravity) + ", using (0, 0)");
        gravity = {};
    }
    for (uint32_t index = 0; index < _bodies.size(); ++index) {
        BodySlot& body = _bodies[index];
        if (body.serial == 0 || body.def.type != BodyType::Dynamic || !body.def.enabled) continue;
        const BodyDef before = body.def;
        Integrate(body, dt, gravity);
        // A body at rest queues nothing, so it costs no pairing. Depth is not compared, since
        // Integrate leaves z alone.
        if (body.def.position != before.position || body.def.angleDegrees != before.angleDegrees) RefreshBodyShapes(index);
    }
    // Pairing runs once, after all bodies have moved, so no pair is judged with one body at its
    // new place and the other at its old one.
    return RecomputeOverlaps();
}

const std::vector<TriggerEvent>& PhysicsWorld::RecomputeOverlaps() {
    _ended.clear();
    _begun.clear();
    CollectRefreshedShapes();
    if (!_refreshed.empty()) {
        FindPairsOfRefreshedShapes();
        // Looking up by index alone is enough: ReleaseShape takes a shape's pairs out of the set,
        // so recorded pairs name living shapes.
        auto isRefreshed = [this](ShapeId shape) { return _shapes[shape.index].awaitsPairing; };
        // The flags must still be set here, because Refresh splits the old pairs by them. Cleared
        // earlier, all old pairs would be kept and none could end.
        _overlaps.Refresh(isRefreshed, _found, _ended, _begun);
        for (ShapeId id : _refreshed) _shapes[id.index].awaitsPairing = false;
    }

    std::vector<TriggerEvent>& events = _events;
    // The same vector is refilled on each call, so the returned reference shows these events only
    // until the next recompute.
    events.clear();
    for (const ShapePair& pair : _ended) events.push_back(EventOf(TriggerPhase::End, pair));
    for (const EndedByDestroy& ended : _endedByDestroy) {
        if (!IsAlive(ended.pair.first) && !IsAlive(ended.pair.second)) continue;  // nobody left to tell
        // The destroyed shape's slot may be empty or taken again by now, so the user values saved
        // by ReleaseShape are used.
        events.push_back({TriggerPhase::End, ended.pair.first, ended.pair.second, ended.userValueA, ended.userValueB});
    }
    _endedByDestroy.clear();
    auto byPair = [](const TriggerEvent& a, const TriggerEvent& b) {
        return ShapePair{a.shapeA, a.shapeB} < ShapePair{b.shapeA, b.shapeB};
    };
    // Ends come from two lists and need sorting together. Begins arrive sorted and are appended
    // afterwards, so each end precedes each begin: End (2, 7), End (3, 4), Begin (1, 9).
    std::sort(events.begin(), events.end(), byPair);
    for (const ShapePair& pair : _begun) events.push_back(EventOf(TriggerPhase::Begin, pair));
    return events;
}

// Answers as of the last recompute, not for current positions, though a destroyed shape's pairs
// are gone at once. The two ids may come in either order.
bool PhysicsWorld::AreOverlapping(ShapeId a, ShapeId b) const { return _overlaps.Contains(ShapePair::Of(a, b)); }

std::optional<uint64_t> PhysicsWorld::QueryPoint(Vec2 worldPoint, PointQueryFilter filter) const {
    if (!IsFinite(worldPoint)) {
        Log::Write("PhysicsWorld.QueryPoint: bad point " + ToText(worldPoint) + ", answering nothing");
        return std::nullopt;
    }
    std::vector<uint32_t> candidates;
    // A rectangle of zero size stands for the point. Disabled shapes have no proxy in the tree, so
    // the loop needs no test for them.
    _broadPhase.Query({worldPoint.x, worldPoint.y, 0.0f, 0.0f}, candidates);

    const ShapeSlot* best = nullptr;
    for (uint32_t index : candidates) {
        const ShapeSlot& shape = _shapes[index];
        if (shape.def.isTrigger && !filter.includeTriggers) continue;
        // Layer 3 tests bit 3, so mask 8 lets it through and mask 7 does not.
        if ((filter.layerMask >> shape.def.layer & 1u) == 0) continue;
        if (!Contains(shape.world, worldPoint)) continue;
        // Smaller z wins, and at equal z the shape created later: serial 8 beats serial 5. The
        // answer therefore does not depend on the order in which the tree reports candidates.
        const bool nearer = best == nullptr || shape.worldZ < best->worldZ ||
                            (shape.worldZ == best->worldZ && shape.serial > best->serial);
        if (nearer) best = &shape;
    }
    if (best == nullptr) return std::nullopt;
    return best->def.userValue;
}

// ---- Internals ----

PhysicsWorld::BodySlot& PhysicsWorld::LiveBody(BodyId body) {
    // Callers must pass a living id: the check is an assert and disappears when NDEBUG is defined.
    assert(IsAlive(body) && "body id is not alive");
    return _bodies[body.index];
}

const PhysicsWorld::BodySlot& PhysicsWorld::LiveBody(BodyId body) const {
    assert(IsAlive(body) && "body id is not alive");
    return _bodies[body.index];
}

PhysicsWorld::ShapeSlot& PhysicsWorld::LiveShape(ShapeId shape) {
    assert(IsAlive(shape) && "shape id is not alive");
    return _shapes[shape.index];
}

const PhysicsWorld::ShapeSlot& PhysicsWorld::LiveShape(ShapeId shape) const {
    assert(IsAlive(shape) && "shape id is not alive");
    return _shapes[shape.index];
}

ShapeId PhysicsWorld::IdOf(uint32_t shapeSlot) const { return {shapeSlot, _shapes[shapeSlot].serial}; }

bool PhysicsWorld::IsActive(const ShapeSlot& shape) const { return shape.def.enabled && _bodies[shape.body].def.enabled; }

// Brings the shape's world geometry and broad-phase proxy up to date with its body and marks it
// for pairing at the next recompute.
void PhysicsWorld::RefreshShape(uint32_t shapeSlot) {
    ShapeSlot& shape = _shapes[shapeSlot];
    const BodyDef& body = _bodies[shape.body].def;
    // Read before the next line overwrites it; the difference to the new centre tells the tree the
    // direction of travel.
    const Vec2 previousCenter = shape.world.center;
    shape.world = ToWorld(shape.local, body.position, body.angleDegrees * DEG_TO_RAD);
    shape.bounds = Bounds(shape.world);
    shape.worldZ = body.z + shape.def.zOffset;

    const bool active = IsActive(shape);
    // A negative proxy means the shape is not in the tree. Enabling inserts it, further changes
    // move it, and disabling removes it and restores -1.
    if (active && shape.proxy < 0) {
        shape.proxy = _broadPhase.Insert(shape.bounds, shapeSlot);
    } else if (active) {
        _broadPhase.Move(shape.proxy, shape.bounds, shape.world.center - previousCenter);
    } else if (shape.proxy >= 0) {
        _broadPhase.Remove(shape.proxy);
        shape.proxy = -1;
    }
    // The flag keeps a shape from being queued again, however often it changes between two
    // recomputes.
    if (!shape.awaitsPairing) {
        shape.awaitsPairing = true;
        _awaitingPairing.push_back(shapeSlot);
    }
}

void PhysicsWorld::RefreshBodyShapes(uint32_t bodySlot) {
    for (uint32_t shapeSlot : _bodies[bodySlot].shapes) RefreshShape(shapeSlot);
}

// Mass, centre of mass and inertia from the enabled shapes with density 1 (Box2D's shape mass).
void PhysicsWorld::UpdateMass(BodySlot& body) {
    float mass = 0.0f;
    Vec2 weightedCenter;
    float inertiaAboutOrigin = 0.0f;
    for (uint32_t shapeSlot : body.shapes) {
        const ShapeSlot& shape = _shapes[shapeSlot];
        if (!shape.def.enabled) continue;
        const ShapeMass part = ComputeMass(shape.local);
        mass += part.mass;
        weightedCenter = weightedCenter + part.center * part.mass;
        inertiaAboutOrigin += part.inertiaAboutOrigin;
    }
    // With no mass from the shapes, mass 1 lets ApplyImpulse divide, and inertia 0 makes
    // ApplyAngularImpulse do nothing.
    if (mass <= 0.0f) {
        body.mass = 1.0f;
        body.localCenter = {};
        body.inertia = 0.0f;
        return;
    }
    body.mass = mass;
    // Parts of mass 2 at x = 0 and mass 1 at x = 3 give a weighted sum of 3 over mass 3, so the
    // centre is at x = 1.
    body.localCenter = weightedCenter * (1.0f / mass);
    const Vec2 c = body.localCenter;
    // The parallel axis theorem moves the inertia from the body's origin to its centre of mass:
    // mass 3 with centre (1, 0) takes off 3. The clamp catches results that rounding pushes below
    // zero.
    body.inertia = std::max(0.0f, inertiaAboutOrigin - mass * (c.x * c.x + c.y * c.y));
}

// Semi-implicit Euler on the centre of mass; the origin follows the centre as the body turns.
void PhysicsWorld::Integrate(BodySlot& body, float dt, Vec2 gravity) {
    BodyDef& def = body.def;
    // The velocity changes first and the new one moves the body: gravity (0, -10) with scale 0.5
    // and dt 0.1 adds -0.5 to y, which already moves the centre by -0.05 in this step.
    def.linearVelocity = WithoutFrozenAxes(def.linearVelocity + gravity * (def.gravityScale * dt), def.constraints);
    if (def.constraints.freezeRotation) def.angularVelocityDegrees = 0.0f;

    // Uses the old angle, so it must come before the turn below.
    const Vec2 center = def.position + Rotate(body.localCenter, def.angleDegrees * DEG_TO_RAD) + def.linearVelocity * dt;
    def.angleDegrees += def.angularVelocityDegrees * dt;
    // Places the origin so that the turned centre lands where it was computed. With local centre
    // (1, 0), a resting centre at (1, 0) and a turn from 0 to 90 degrees, the origin goes from (0,
    // 0) to (1, -1).
    def.position = center - Rotate(body.localCenter, def.angleDegrees * DEG_TO_RAD);
}

// Frees a shape slot: its overlaps are kept for their end events, its proxy leaves the tree.
void PhysicsWorld::ReleaseShape(uint32_t shapeSlot) {
    ShapeSlot& shape = _shapes[shapeSlot];
    std::vector<ShapePair> removed;
    // IdOf reads the serial from the slot, so this has to happen before the slot is reset.
    _overlaps.RemoveShape(IdOf(shapeSlot), removed);
    for (const ShapePair& pair : removed) {
        // Both slots are still filled, because a pair leaves the set as soon as the first of its
        // shapes is released.
        _endedByDestroy.push_back(
            {pair, _shapes[pair.first.index].def.userValue, _shapes[pair.second.index].def.userValue});
    }
    if (shape.proxy >= 0) _broadPhase.Remove(shape.proxy);
    shape = ShapeSlot{};
    _freeShapes.push_back(shapeSlot);
}

// Turns the list of changed shape slots into the sorted ids of the living ones. Their
// awaitsPairing flags stay set until the pairs are found, so that a pair of two changed shapes
// is tested once.
void PhysicsWorld::CollectRefreshedShapes() {
    _refreshed.clear();
    for (uint32_t shapeSlot : _awaitingPairing) {
        const ShapeSlot& shape = _shapes[shapeSlot];
        if (shape.serial == 0 || !shape.awaitsPairing) continue;  // freed since
        _refreshed.push_back(IdOf(shapeSlot));
    }
    _awaitingPairing.clear();
    std::sort(_refreshed.begin(), _refreshed.end());
    // A slot freed and taken again since the last recompute is listed twice.
    _refreshed.erase(std::unique(_refreshed.begin(), _refreshed.end()), _refreshed.end());
}

// Tests every refreshed active shape against the shapes its bounds touch.
void PhysicsWorld::FindPairsOfRefreshedShapes() {
    _found.clear();
    for (ShapeId id : _refreshed) {
        const ShapeSlot& shape = _shapes[id.index];
        // A disabled shape finds no pairs but stays in the refreshed list, so Refresh reports its
        // old overlaps as ended.
        if (shape.proxy < 0) continue;
        _candidates.clear();
        _broadPhase.Query(shape.bounds, _candidates);
        for (uint32_t otherSlot : _candidates) {
            const ShapeSlot& other = _shapes[otherSlot];
            if (otherSlot == id.index || !MayPair(shape, other)) continue;
            // If shapes 4 and 9 both changed, 9 skips 4 here and the pair is found on the turn of
            // 4, which keeps the list free of duplicates.
            if (other.awaitsPairing && other.serial < shape.serial) continue;  // tested from the other side
            if (!BoundsTouch(shape.bounds, other.bounds)) continue;  // the tree keeps widened boxes
            if (Overlaps(shape.world, other.world)) _found.push_back(ShapePair::Of(id, IdOf(otherSlot)));
        }
    }
    // Pairs were added in the order of the tree's answers, while the set operations in OverlapSet
    // need them sorted.
    std::sort(_found.begin(), _found.end());
}

bool PhysicsWorld::MayPair(const ShapeSlot& a, const ShapeSlot& b) const {
    // Shapes of one body never pair, nor do two shapes that are both no trigger. Layers play no
    // part here.
    return a.body != b.body && (a.def.isTrigger || b.def.isTrigger);
}

bool PhysicsWorld::BoundsTouch(Rect a, Rect b) {
    // Edges count as touching: x ranges 0..2 and 2..3 pass, and the exact test then decides.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

TriggerEvent PhysicsWorld::EventOf(TriggerPhase phase, ShapePair pair) const {
    // Reads the user values from the slots, so both shapes must still be alive; pairs ended by
    // destruction carry their own saved values.
    return {phase, pair.first, pair.second, _shapes[pair.first.index].def.userValue,
            _shapes[pair.second.index].def.userValue};
}

}  // namespace Engine
