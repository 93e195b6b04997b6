// Exact overlap of boxes and circles as the trigger events see it: turned boxes (by the shape,
// the body or both), circles against boxes and circles, offsets that turn with their body, and
// scale. Each case places a trigger A and a solid B on two bodies and asks for one recompute.
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::BodyDef;
using Engine::BodyType;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::Vec2;

// A turn can come from the shape's own angle or from the body's. Keeping them apart lets the cases
// check each alone and the two added together.
struct Placed {
    ShapeDef shape;
    Vec2 position;
    float bodyAngleDegrees = 0.0f;
};

// `a` becomes the trigger and `b` the solid, whatever flags their shape definitions carry.
struct OverlapCase {
    const char* name;
    Placed a;
    Placed b;
    bool overlap;
};

// Works on its own copy, so the shared UNIT_BOX stays unscaled for the other cases.
ShapeDef Scaled(ShapeDef def, Vec2 scale) {
    def.scale = scale;
    return def;
}

// These two constants must stay above CASES: globals in one source file are initialised in order,
// and the table copies them.
const ShapeDef UNIT_BOX = ShapeDef::Box({1.0f, 1.0f});
const ShapeDef DIAMOND = ShapeDef::Box({1.0f, 1.0f}, {}, 45.0f);  // corners 0.7071 from its centre

// The distances sit close to the limits. A diamond and a unit box reach 0.7071 + 0.5 = 1.207, so
// 1.15 touches, while two upright boxes reach only 1.0. At (0.9, 0.9) the box's nearest corner
// (0.4, 0.4) sums to 0.8, beyond the diamond's 0.7071. The upright bar reaches 1.0, past the box's
// lower edge at 0.8, but turned by 30 it tops out at 0.72. A circle at (0.9, 0.9) is 0.566 from
// the box corner, more than its radius of 0.5. The scaled circle has radius 0.5 * 2 = 1.0 and
// passes the edge at 0.8.
const OverlapCase CASES[] = {
    // Boxes
    {"45-degree box reaches a box an axis-aligned one misses", {DIAMOND, {}}, {UNIT_BOX, {1.15f, 0.0f}}, true},
    {"axis-aligned box misses that box", {UNIT_BOX, {}}, {UNIT_BOX, {1.15f, 0.0f}}, false},
    {"box turned by its body reaches it too", {UNIT_BOX, {}, 45.0f}, {UNIT_BOX, {1.15f, 0.0f}}, true},
    {"diamond misses a box whose bounds it overlaps", {DIAMOND, {}}, {UNIT_BOX, {0.9f, 0.9f}}, false},
    {"body and shape angles add up (30 + 60 stands a bar upright)",
     {ShapeDef::Box({2.0f, 0.5f}, {}, 60.0f), {}, 30.0f}, {UNIT_BOX, {0.0f, 1.3f}}, true},
    {"a bar turned by 30 only does not reach up there", {ShapeDef::Box({2.0f, 0.5f}, {}, 30.0f), {}},
     {UNIT_BOX, {0.0f, 1.3f}}, false},
    {"offset turns with its body", {ShapeDef::Box({0.2f, 0.2f}, {1.0f, 0.0f}), {}, 90.0f},
     {ShapeDef::Circle(0.2f), {0.0f, 1.0f}}, true},
    {"offset is not left where the unturned body had it", {ShapeDef::Box({0.2f, 0.2f}, {1.0f, 0.0f}), {}, 90.0f},
     {ShapeDef::Circle(0.2f), {1.0f, 0.0f}}, false},
    // Circles against boxes
    {"circle over a box edge", {ShapeDef::Circle(0.5f), {0.95f, 0.0f}}, {UNIT_BOX, {}}, true},
    {"circle beside a box corner, bounds overlapping", {ShapeDef::Circle(0.5f), {0.9f, 0.9f}}, {UNIT_BOX, {}}, false},
    {"small circle inside a box", {ShapeDef::Circle(0.1f), {0.2f, 0.1f}}, {UNIT_BOX, {}}, true},
    {"circle on a diamond's corner", {ShapeDef::Circle(0.1f), {0.75f, 0.0f}}, {DIAMOND, {}}, true},
    {"circle just off a diamond's corner", {ShapeDef::Circle(0.1f), {0.85f, 0.0f}}, {DIAMOND, {}}, false},
    // Circles against circles
    {"circles 0.01 apart", {ShapeDef::Circle(0.3f), {}}, {ShapeDef::Circle(0.3f), {0.61f, 0.0f}}, false},
    {"circles overlapping by 0.01", {ShapeDef::Circle(0.3f), {}}, {ShapeDef::Circle(0.3f), {0.59f, 0.0f}}, true},
    // Boxes 0.02 apart stay apart (no contact skin)
    {"boxes 0.02 apart", {UNIT_BOX, {}}, {UNIT_BOX, {1.02f, 0.0f}}, false},
    // Scale
    {"box scaled to twice its width", {Scaled(UNIT_BOX, {2.0f, 1.0f}), {}}, {ShapeDef::Circle(0.1f), {0.95f, 0.0f}}, true},
    {"unscaled box does not reach as far", {UNIT_BOX, {}}, {ShapeDef::Circle(0.1f), {0.95f, 0.0f}}, false},
    {"mirrored box (negative scale) keeps its size", {Scaled(UNIT_BOX, {-2.0f, 1.0f}), {}},
     {ShapeDef::Circle(0.1f), {0.95f, 0.0f}}, true},
    {"circle scales by its larger axis", {Scaled(ShapeDef::Circle(0.5f), {0.5f, 2.0f}), {}}, {UNIT_BOX, {1.3f, 0.0f}}, true},
};

// A new world for each case means no overlap is recorded beforehand, so the first recompute can
// report only this pair.
TEST(ShapeOverlap, MatchesTheExactGeometry) {
    for (const OverlapCase& c : CASES) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        auto place = [&world](const Placed& placed, bool isTrigger) {
            BodyDef body;
            body.type = BodyType::Kinematic;
            body.position = placed.position;
            body.angleDegrees = placed.bodyAngleDegrees;
            ShapeDef shape = placed.shape;
            // Set on the copy, after the case's definition is taken over. One trigger is needed
            // for the pair to be reported at all.
            shape.isTrigger = isTrigger;
            return world.CreateShape(world.CreateBody(body), shape);
        };
        const auto a = place(c.a, true);
        const auto b = place(c.b, false);
        // The event count and the recorded state are checked separately: a touching pair gives one
        // begin event and must also be stored as overlapping.
        EXPECT_EQ(world.RecomputeOverlaps().size(), c.overlap ? 1u : 0u);
        EXPECT_EQ(world.AreOverlapping(a, b), c.overlap);
    }
}

}  // namespace
