// Motion of dynamic bodies: gravity by semi-implicit Euler, linear and angular impulses against
// the mass and inertia of the shapes (density 1), turning about the centre of mass, constraints,
// and bodies that Step must leave where their owners put them.
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using Engine::BodyConstraints;
using Engine::BodyDef;
using Engine::BodyId;
using Engine::BodyType;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::Vec2;

// Float rounding adds up over several steps, so computed positions are compared with this margin;
// values that must not change at all are compared exactly.
constexpr float TOLERANCE = 1e-4f;
constexpr float PI = std::numbers::pi_v<float>;

// The position is that of the body's origin, which need not be its centre of mass: that follows
// from the shapes and their offsets.
BodyId DynamicBody(PhysicsWorld& world, const std::vector<ShapeDef>& shapes, Vec2 position = {}) {
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = position;
    const BodyId body = world.CreateBody(def);
    for (const ShapeDef& shape : shapes) world.CreateShape(body, shape);
    return body;
}

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = TOLERANCE) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(BodyMotion, FallsUnderGravityBySemiImplicitEuler) {
    PhysicsWorld world;
    const BodyId body = DynamicBody(world, {ShapeDef::Box({1.0f, 1.0f})}, {0.0f, 10.0f});
    world.SetLinearVelocity(body, {1.0f, 2.0f});
    world.SetGravityScale(body, 2.0f);
    const float dt = 0.1f;
    // The gravity scale of 2 doubles the pull, so g is -20 here.
    const float g = -10.0f * 2.0f;
    const int steps = 10;
    for (int i = 0; i < steps; ++i) world.Step(dt, {0.0f, -10.0f});

    // The velocity gains g * dt before each move, so the drop is g * dt^2 * n (n + 1) / 2.
    const float n = steps;
    // With these numbers the height is 10 + 2 - 20 * 0.01 * 55 = 1. Moving before updating the
    // velocity would use n (n - 1) and end at 3, and the exact parabola ends at 2, so the check
    // tells the integration schemes apart.
    ExpectNear(world.Position(body), {1.0f * n * dt, 10.0f + 2.0f * n * dt + g * dt * dt * n * (n + 1) / 2});
    ExpectNear(world.LinearVelocity(body), {1.0f, 2.0f + g * n * dt});
}

struct MassCase {
    const char* name;
    std::vector<ShapeDef> shapes;
    float mass;
    float inertia;  // about the centre of mass
    Vec2 center;
};

TEST(BodyMotion, ImpulsesActAgainstTheMassAndInertiaOfTheShapes) {
    // At density 1 the mass is the area. A box has inertia m (w^2 + h^2) / 12 and a circle m r^2 /
    // 2. The two unit boxes have 1/6 each about their own centres, plus 1 * 0.5^2 each for their
    // distance from the common centre: 0.833 in total, the same as the 2 x 1 box they form
    // together.
    const MassCase cases[] = {
        {"2 x 1 box", {ShapeDef::Box({2.0f, 1.0f})}, 2.0f, 2.0f * (4.0f + 1.0f) / 12.0f, {}},
        {"circle of radius 0.5", {ShapeDef::Circle(0.5f)}, PI * 0.25f, PI * 0.25f * 0.25f / 2.0f, {}},
        {"two unit boxes side by side", {ShapeDef::Box({1.0f, 1.0f}), ShapeDef::Box({1.0f, 1.0f}, {1.0f, 0.0f})}, 2.0f,
         2.0f / 6.0f + 2.0f * 0.25f, {0.5f, 0.0f}},
        {"box doubled by scale", {[] { ShapeDef d = ShapeDef::Box({1.0f, 1.0f}); d.scale = {2.0f, 1.0f}; return d; }()},
         2.0f, 2.0f * (4.0f + 1.0f) / 12.0f, {}},
    };
    for (const MassCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId body = DynamicBody(world, c.shapes);
        EXPECT_NEAR(world.Mass(body), c.mass, TOLERANCE);
        EXPECT_NEAR(world.Inertia(body), c.inertia, TOLERANCE);
        ExpectNear(world.WorldCenterOfMass(body), c.center);

        world.ApplyImpulse(body, {3.0f, -6.0f});
        // The angular impulse is in degree units: divided by the inertia it gives degrees per
        // second, so 360 on an inertia of 0.833 yields 432.
        world.ApplyAngularImpulse(body, 360.0f);
        ExpectNear(world.LinearVelocity(body), {3.0f / c.mass, -6.0f / c.mass});
        // The tolerance is wider because the numbers are large: the circle's inertia of about
        // 0.098 gives some 3667 degrees per second.
        EXPECT_NEAR(world.AngularVelocity(body), 360.0f / c.inertia, 1e-2f);

        world.Step(0.5f, {});
        // Half a second at the velocity above. The centre of mass moves in a straight line
        // although the body spins, so it is compared and not the origin.
        ExpectNear(world.WorldCenterOfMass(body), c.center + Vec2{1.5f / c.mass, -3.0f / c.mass}, 1e-3f);
        // The angle is not wrapped to one turn: the circle ends at about 1833 degrees, more than
        // five turns.
        EXPECT_NEAR(world.AngleDegrees(body), 180.0f / c.inertia, 1e-2f);
    }
}

TEST(BodyMotion, TurnsAboutTheCentreOfMassNotTheOrigin) {
    PhysicsWorld world;
    // Shapes at x 0 and x 1: the centre of mass is at x 0.5, so half a turn carries the origin to x 1.
    ShapeDef atOrigin = ShapeDef::Box({1.0f, 1.0f});
    atOrigin.userValue = 1;
    ShapeDef beside = ShapeDef::Box({1.0f, 1.0f}, {1.0f, 0.0f});
    beside.userValue = 2;
    const BodyId body = DynamicBody(world, {atOrigin, beside});
    world.SetAngularVelocity(body, 90.0f);
    // After this step the origin is at (0.5, -0.5), a quarter of the way round the centre. Going
    // on in a second step shows that the pivot stays put between steps.
    world.Step(1.0f, {});
    world.Step(1.0f, {});

    EXPECT_NEAR(world.AngleDegrees(body), 180.0f, TOLERANCE);
    ExpectNear(world.Position(body), {1.0f, 0.0f});
    ExpectNear(world.WorldCenterOfMass(body), {0.5f, 0.0f});
    // Before the turn these two queries would give the opposite answers, so they show that the
    // shapes moved with the body and not just its reported position.
    EXPECT_EQ(world.QueryPoint({1.2f, 0.0f}), 1u) << "the box at the origin went along with it";
    EXPECT_EQ(world.QueryPoint({-0.2f, 0.0f}), 2u) << "the box beside it swung round to the other side";
}

// The three flags are, in order, position x, position y and rotation.
struct ConstraintCase {
    const char* name;
    BodyConstraints constraints;
};

TEST(BodyMotion, ConstraintsFreezeTheirAxes) {
    const ConstraintCase cases[] = {
        {"free", {}},
        {"x frozen", {true, false, false}},
        {"y frozen", {false, true, false}},
        {"rotation frozen", {false, false, true}},
        {"everything frozen", {true, true, true}},
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId body = DynamicBody(world, {ShapeDef::Box({1.0f, 1.0f})}, {2.0f, 3.0f});
        // Set before the impulses, so a frozen axis has to reject a push that arrives later, as
        // well as gravity in y.
        world.SetConstraints(body, c.constraints);
        world.ApplyImpulse(body, {1.0f, 1.0f});
        world.ApplyAngularImpulse(body, 60.0f);
        // One step would not do: the impulse gives the unit mass an upward speed of 1, and the
        // first step's gravity takes away just that, leaving a free body at y 3. After three steps
        // it is at about 2.7.
        for (int i = 0; i < 3; ++i) world.Step(0.1f, {0.0f, -10.0f});

        const Vec2 position = world.Position(body);
        // Comparing the two booleans tests both directions: a frozen axis must hold its start
        // value exactly, and a free one must have changed.
        EXPECT_EQ(position.x == 2.0f, c.constraints.freezePositionX) << "x at " << position.x;
        EXPECT_EQ(position.y == 3.0f, c.constraints.freezePositionY) << "y at " << position.y;
        EXPECT_EQ(world.AngleDegrees(body) == 0.0f, c.constraints.freezeRotation);
        EXPECT_EQ(world.LinearVelocity(body).x == 0.0f, c.constraints.freezePositionX);
        EXPECT_EQ(world.LinearVelocity(body).y == 0.0f, c.constraints.freezePositionY);
    }
}

TEST(BodyMotion, FreezingAnAxisDropsTheVelocityAlongIt) {
    PhysicsWorld world;
    const BodyId body = DynamicBody(world, {ShapeDef::Box({1.0f, 1.0f})});
    world.SetLinearVelocity(body, {4.0f, 5.0f});
    world.SetAngularVelocity(body, 30.0f);
    // Here the body is already moving when it is frozen. No Step follows, so the velocities must
    // be cleared by SetConstraints itself, while the free y axis keeps its 5.
    world.SetConstraints(body, {true, false, true});

    ExpectNear(world.LinearVelocity(body), {0.0f, 5.0f});
    EXPECT_EQ(world.AngularVelocity(body), 0.0f);
}

TEST(BodyMotion, StepLeavesStaticAndKinematicBodiesWhereTheirOwnersPutThem) {
    for (BodyType type : {BodyType::Static, BodyType::Kinematic}) {
        SCOPED_TRACE(type == BodyType::Static ? "static" : "kinematic");
        PhysicsWorld world;
        BodyDef def;
        def.type = type;
        def.position = {1.0f, 2.0f};
        // The velocity is stored and can be read back, but Step must not apply it: 0.5 seconds at
        // 3 would carry the body to x 2.5.
        def.linearVelocity = {3.0f, 0.0f};
        const BodyId body = world.CreateBody(def);
        world.CreateShape(body, ShapeDef::Box({1.0f, 1.0f}));
        // Impulses must not act on these types either, so the velocity read at the end is still
        // the (3, 0) from the definition.
        world.ApplyImpulse(body, {5.0f, 5.0f});
        world.ApplyAngularImpulse(body, 360.0f);
        world.Step(0.5f, {0.0f, -10.0f});

        ExpectNear(world.Position(body), {1.0f, 2.0f});
        EXPECT_EQ(world.AngleDegrees(body), 0.0f);
        ExpectNear(world.LinearVelocity(body), {3.0f, 0.0f});
    }
}

TEST(BodyMotion, AWonTileMadeDynamicIsThrownUpAndSpins) {
    PhysicsWorld world;
    BodyDef def;
    def.type = BodyType::Kinematic;
    def.position = {1.5f, 0.0f};
    const BodyId tile = world.CreateBody(def);
    world.CreateShape(tile, ShapeDef::Box({1.0f, 1.0f}));
    // Must come before the impulses, which a kinematic body ignores. The box was added earlier, so
    // its mass and inertia have to count from the change of type on.
    world.SetType(tile, BodyType::Dynamic);
    world.ApplyImpulse(tile, {-3.0f, 6.0f});
    world.ApplyAngularImpulse(tile, 360.0f);
    // One frame is enough to see the throw: the upward speed drops from 6 to about 5.84 and lifts
    // the tile by about 0.1, while x goes from 1.5 to 1.45.
    world.Step(1.0f / 60.0f, {0.0f, -9.81f});

    const Vec2 position = world.Position(tile);
    EXPECT_LT(position.x, 1.5f);
    EXPECT_GT(position.y, 0.0f);
    EXPECT_NEAR(world.AngularVelocity(tile), 360.0f * 6.0f, 1e-2f) << "a unit box has inertia 1/6";
}

TEST(BodyMotion, AFallingBodyEntersAndLeavesATriggerBelowIt) {
    PhysicsWorld world;
    const BodyId body = DynamicBody(world, {ShapeDef::Circle(0.25f)}, {0.0f, 2.0f});
    ShapeDef floorTrigger = ShapeDef::Box({4.0f, 0.5f});
    floorTrigger.isTrigger = true;
    world.CreateShape(world.CreateBody({}), floorTrigger);

    std::vector<Engine::TriggerPhase> phases;
    float enteredAt = 0.0f;
    // The circle has left the trigger after falling 2.5 units, which takes about 0.71 seconds or
    // 43 steps. The limit of 120 steps only ends a run in which an event fails to come.
    for (int i = 0; i < 120 && phases.size() < 2; ++i) {
        for (const Engine::TriggerEvent& event : world.Step(1.0f / 60.0f, {0.0f, -9.81f})) {
            phases.push_back(event.phase);
            // Step has already moved the body when its events are read, so this is the height at
            // the end of the step that reported the contact.
            if (event.phase == Engine::TriggerPhase::Begin) enteredAt = world.Position(body).y;
        }
    }
    // The list must hold exactly these two, so nothing may be reported while the circle is passing
    // through.
    EXPECT_EQ(phases, (std::vector{Engine::TriggerPhase::Begin, Engine::TriggerPhase::End}));
    // The centre is at 0.5 when the circle of radius 0.25 touches the top, hence this limit.
    EXPECT_LE(enteredAt, 0.5f) << "begins once the circle reaches the trigger's top at y 0.25";
}

}  // namespace
