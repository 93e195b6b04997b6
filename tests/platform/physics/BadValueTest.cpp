// Bad values reaching the physics layer (NaN, infinities, negative sizes, layers out of range)
// are logged with the call, the value and the body or shape, and replaced by safe ones.
#include "platform/physics/PhysicsWorld.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Engine::BodyDef;
using Engine::BodyId;
using Engine::BodyType;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::ShapeId;
using Engine::Vec2;

// NaN equals nothing, not even itself, so a NaN that got through into the position would fail the
// equality check in StillInPlace.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// A dynamic body at (1, 1) with a unit box (user value 1) that a case then feeds a bad value.
struct Scene {
    PhysicsWorld world;
    BodyId body;
    ShapeId box;

    // The body and box are the first of their kind in the world, so "shape 1" in an expected
    // message is this box, and "body 2" is the body that a case creates itself.
    Scene() {
        BodyDef def;
        def.type = BodyType::Dynamic;
        def.position = {1.0f, 1.0f};
        body = world.CreateBody(def);
        ShapeDef shape = ShapeDef::Box({1.0f, 1.0f});
        shape.userValue = 1;
        box = world.CreateShape(body, shape);
    }
};

// One row of the table: feed makes the bad call, logged is the message announced to the log guard
// beforehand, and check looks at the scene afterwards.
struct BadValueCase {
    const char* name;
    const char* logged;
    std::function<void(Scene&)> feed;
    std::function<void(Scene&)> check;
};

// The box reaches from 0.5 to 1.5 on both axes, so (1.4, 1.4) is just inside its corner. The query
// therefore notices a box that was moved, shrunk or turned by 45 degrees, even when the body's
// position still reads correctly.
void StillInPlace(Scene& s) {
    EXPECT_EQ(s.world.Position(s.body), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(s.world.QueryPoint({1.4f, 1.4f}), 1u);
}

// A bad velocity does no visible harm until it is integrated, so this takes a step without gravity
// first. The angle is checked as well, for the angular impulse.
void StillAtRest(Scene& s) {
    s.world.Step(0.1f, {});
    StillInPlace(s);
    EXPECT_EQ(s.world.AngleDegrees(s.body), 0.0f);
}

TEST(BadValues, AreLoggedAndReplacedBySafeValues) {
    const BadValueCase cases[] = {
        {"NaN position", "PhysicsWorld.SetTransform: bad transform (nan, 0)",
         [](Scene& s) { s.world.SetTransform(s.body, {NaN, 0.0f}, 0.0f, 0.0f); }, StillInPlace},
        {"infinite angle", "PhysicsWorld.SetTransform: bad transform",
         [](Scene& s) { s.world.SetTransform(s.body, {0.0f, 0.0f}, INF, 0.0f); }, StillInPlace},
        {"NaN scale", "PhysicsWorld.SetScale: bad scale (nan, 1) for shape 1, using (1, 1)",
         [](Scene& s) { s.world.SetScale(s.box, {NaN, 1.0f}); }, StillInPlace},
        {"NaN offset", "PhysicsWorld.SetPlacement: bad offset",
         [](Scene& s) { s.world.SetPlacement(s.box, {NaN, NaN}, 0.0f, 0.0f); }, StillInPlace},
        {"NaN velocity", "PhysicsWorld.SetLinearVelocity: bad velocity",
         [](Scene& s) { s.world.SetLinearVelocity(s.body, {0.0f, NaN}); }, StillAtRest},
        {"NaN impulse", "PhysicsWorld.ApplyImpulse: bad impulse",
         [](Scene& s) { s.world.ApplyImpulse(s.body, {NaN, 0.0f}); }, StillAtRest},
        {"infinite angular impulse", "PhysicsWorld.ApplyAngularImpulse: bad impulse inf",
         [](Scene& s) { s.world.ApplyAngularImpulse(s.body, INF); }, StillAtRest},
        {"NaN gravity", "PhysicsWorld.Step: bad gravity",
         [](Scene& s) { s.world.Step(0.1f, {0.0f, NaN}); }, StillAtRest},
        {"NaN query point", "PhysicsWorld.QueryPoint: bad point",
         [](Scene& s) { EXPECT_EQ(s.world.QueryPoint({NaN, 1.0f}), std::nullopt); }, StillInPlace},
        {"negative width", "PhysicsWorld.CreateShape: bad width -2 for shape 2, using 0",
         [](Scene& s) {
             // The offset puts the centre at world (4, 1). Taken as 2, the width would cover x
             // from 3 to 5 and the query at 4.5 would hit; with the width replaced by 0 it must
             // find nothing.
             ShapeDef bad = ShapeDef::Box({-2.0f, 1.0f}, {3.0f, 0.0f});
             bad.userValue = 2;
             s.world.CreateShape(s.body, bad);
         },
         [](Scene& s) { EXPECT_EQ(s.world.QueryPoint({4.5f, 1.0f}), std::nullopt) << "not widened to 2"; }},
        {"NaN radius", "PhysicsWorld.CreateShape: bad radius nan",
         [](Scene& s) { s.world.CreateShape(s.body, ShapeDef::Circle(NaN, {3.0f, 0.0f})); },
         [](Scene& s) { EXPECT_NEAR(s.world.Mass(s.body), 1.0f, 1e-6f) << "the circle adds no mass"; }},
        {"layer out of range", "PhysicsWorld.CreateShape: bad layer 40 for shape 2, using 0",
         [](Scene& s) {
             // A good circle with only its layer wrong: it must still be created, and the check
             // finds it at its centre, world (4, 1), with a filter of 1u, the bit of layer 0.
             ShapeDef bad = ShapeDef::Circle(0.5f, {3.0f, 0.0f});
             bad.layer = 40;
             bad.userValue = 2;
             s.world.CreateShape(s.body, bad);
         },
         [](Scene& s) { EXPECT_EQ(s.world.QueryPoint({4.0f, 1.0f}, {1u, true}), 2u); }},
        {"NaN in a body definition", "PhysicsWorld.CreateBody: bad position (nan, nan) for body 2, using (0, 0)",
         [](Scene& s) {
             BodyDef bad;
             bad.position = {NaN, NaN};
             const BodyId body = s.world.CreateBody(bad);
             // Checked here and not in the check function, because the new body's id is known only
             // inside this lambda. StillInPlace then confirms that the first body was not
             // disturbed.
             EXPECT_EQ(s.world.Position(body), (Vec2{0.0f, 0.0f}));
         },
         StillInPlace},
    };
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so one bad value cannot affect the next. It is built before
        // the guard exists, which leaves only the calls of feed and check under the guard.
        Scene scene;
        TestSupport::LogGuard log;
        // The message must be announced before feed makes the call that logs it.
        log.Expect(c.logged);
        c.feed(scene);
        c.check(scene);
    }
}

}  // namespace
