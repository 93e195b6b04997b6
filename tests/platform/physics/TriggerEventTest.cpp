// Trigger begin and end events: kinematic bodies passing through each other, the order of
// events within a step, which pairs may pair at all, and what ends an overlap (moving apart,
// the trigger flag, disabling, destroying a shape or its body).
#include "PhysicsPrinters.h"
#include "TestBoard.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Engine::BodyDef;
using Engine::BodyId;
using Engine::BodyType;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::ShapeId;
using Engine::TriggerEvent;
using Engine::TriggerPhase;
using Engine::Vec2;

// Length of one step in seconds. The tests move bodies with SetTransform, so their distances do
// not depend on it.
constexpr float DT = 1.0f / 60.0f;

// Each call makes a separate body, which shapes need in order to pair with each other.
BodyId Kinematic(PhysicsWorld& world, Vec2 position) {
    BodyDef def;
    def.type = BodyType::Kinematic;
    def.position = position;
    return world.CreateBody(def);
}

ShapeDef Trigger(ShapeDef def, uint64_t userValue) {
    def.isTrigger = true;
    def.userValue = userValue;
    return def;
}

// Leaves the trigger flag as the definition has it, so the tests rely on new shapes being solid.
ShapeDef Solid(ShapeDef def, uint64_t userValue) {
    def.userValue = userValue;
    return def;
}

// Events are compared whole, so the order of the arguments matters: `a` must be the shape created
// first, whether or not it is the trigger.
TriggerEvent Begin(ShapeId a, ShapeId b, uint64_t valueA, uint64_t valueB) {
    return {TriggerPhase::Begin, a, b, valueA, valueB};
}

// The same order holds for ends, and the user values are expected even when a shape has since been
// destroyed.
TriggerEvent End(ShapeId a, ShapeId b, uint64_t valueA, uint64_t valueB) {
    return {TriggerPhase::End, a, b, valueA, valueB};
}

TEST(TriggerEvents, KinematicBodiesMovedThroughEachOtherBeginOnceAndEndOnce) {
    PhysicsWorld world;
    const BodyId left = Kinematic(world, {-3.0f, 0.0f});
    const BodyId right = Kinematic(world, {3.0f, 0.0f});
    const ShapeId point = world.CreateShape(left, Trigger(ShapeDef::Circle(0.3f), 1));
    const ShapeId tile = world.CreateShape(right, Solid(ShapeDef::Box({1.0f, 1.0f}), 2));

    // Both move 0.25 per step towards and then past each other: the gap between their centres
    // is 6 - 0.5 k, and they touch while it is at most 0.8 (radius 0.3 plus half a tile).
    struct Seen {
        int step;
        TriggerEvent event;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Positions are computed from the step number, not added up. After 24 steps the bodies have
    // swapped places, at 3 and -3, so the whole passage is covered.
    for (int step = 1; step <= 24; ++step) {
        world.SetTransform(left, {-3.0f + 0.25f * step, 0.0f}, 0.0f, 0.0f);
        world.SetTransform(right, {3.0f - 0.25f * step, 0.0f}, 0.0f, 0.0f);
        for (const TriggerEvent& event : world.Step(DT, {0.0f, -9.81f})) seen.push_back({step, event});
    }

    // Asserted, not merely expected, because the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    // At step 10 the centres are 1.0 apart, at step 11 only 0.5, so the overlap begins there.
    EXPECT_EQ(seen[0].step, 11);
    EXPECT_EQ(seen[0].event, Begin(point, tile, 1, 2));
    // The centres meet at step 12 and are 0.5 apart again at step 13. Step 14 brings them to 1.0,
    // beyond the touching distance of 0.8.
    EXPECT_EQ(seen[1].step, 14);
    EXPECT_EQ(seen[1].event, End(point, tile, 1, 2));
}

// The order inside each group is by the earlier shape of a pair, then by the later one. The order
// of the moves must not show in the result.
TEST(TriggerEvents, EndsComeFirstThenBeginsEachSortedByCreationOrder) {
    PhysicsWorld world;
    // Created in the order upper, mover, lower, far; the mover leaves `far` and enters the other two.
    const ShapeId upper = world.CreateShape(Kinematic(world, {0.0f, 0.6f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 10));
    const BodyId moverBody = Kinematic(world, {5.0f, 0.0f});
    const ShapeId mover = world.CreateShape(moverBody, Trigger(ShapeDef::Circle(0.3f), 20));
    const ShapeId lower = world.CreateShape(Kinematic(world, {0.0f, -0.6f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 30));
    const ShapeId far = world.CreateShape(Kinematic(world, {5.0f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 40));
    // A second trigger that leaves `upper` in the same step, so that two ends need ordering.
    const BodyId leaverBody = Kinematic(world, {0.0f, 1.2f});
    const ShapeId leaver = world.CreateShape(leaverBody, Trigger(ShapeDef::Circle(0.2f), 50));
    // The leaver reaches down to y 1.0 and `upper` reaches up to 1.1, so they touch. The mover
    // starts on the centre of `far`. Recording both pairs first is what gives the next step two
    // overlaps to end.
    ASSERT_EQ(world.RecomputeOverlaps(), (std::vector{Begin(upper, leaver, 10, 50), Begin(mover, far, 20, 40)}));

    // At the origin the mover's radius of 0.3 reaches both boxes, whose near edges lie at y 0.1
    // and -0.1.
    world.SetTransform(moverBody, {0.0f, 0.0f}, 0.0f, 0.0f);
    world.SetTransform(leaverBody, {9.0f, 9.0f}, 0.0f, 0.0f);
    // The mover is the second shape in its pair with `upper` but the first in its pair with
    // `lower`, which was created after it.
    const std::vector<TriggerEvent> expected{End(upper, leaver, 10, 50), End(mover, far, 20, 40),
                                             Begin(upper, mover, 10, 20), Begin(mover, lower, 20, 30)};
    EXPECT_EQ(world.Step(DT, {}), expected);
}

// The neighbour spans x 0.4 to 1.4, so it overlaps both the tile's box and the trigger circle at
// 0.5. Only the circle may report it. The box on the left overlaps the tile by 0.1 but does not
// come near the circle.
TEST(TriggerEvents, OnlyPairsOnDifferentBodiesWithATriggerAreReported) {
    PhysicsWorld world;
    const BodyId tile = Kinematic(world, {});
    world.CreateShape(tile, Solid(ShapeDef::Box({1.0f, 1.0f}), 1));
    world.CreateShape(tile, Trigger(ShapeDef::Circle(0.1f, {0.5f, 0.0f}), 2));  // on its own tile: never pairs
    const ShapeId neighbour = world.CreateShape(Kinematic(world, {0.9f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 3));
    world.CreateShape(Kinematic(world, {-0.9f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 4));  // two solids: never

    const std::vector<TriggerEvent> events = world.RecomputeOverlaps();
    ASSERT_EQ(events.size(), 1u);
    // The circle was created before the neighbour, so it is the first shape of the event.
    EXPECT_EQ(events[0].userValueA, 2u);
    EXPECT_EQ(events[0].shapeB, neighbour);
}

// The cell spans -0.5 to 0.5 and is overlapped by 0.1 on each side. The wall gets its place from
// the shape's offset, its body staying at the default position, and wall and tile do not meet.
TEST(TriggerEvents, StaticAgainstStaticAndStaticAgainstKinematicAreReported) {
    PhysicsWorld world;
    const ShapeId cell = world.CreateShape(world.CreateBody({}), Trigger(ShapeDef::Box({1.0f, 1.0f}), 1));
    const ShapeId wall = world.CreateShape(world.CreateBody({}), Solid(ShapeDef::Box({1.0f, 1.0f}, {0.9f, 0.0f}), 2));
    const ShapeId tile = world.CreateShape(Kinematic(world, {-0.9f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 3));

    EXPECT_EQ(world.RecomputeOverlaps(), (std::vector{Begin(cell, wall, 1, 2), Begin(cell, tile, 1, 3)}));
}

TEST(TriggerEvents, RecomputeOverlapsSeesAMoveAtOnceAndReportsItOnce) {
    PhysicsWorld world;
    const BodyId mover = Kinematic(world, {3.0f, 0.0f});
    const ShapeId point = world.CreateShape(mover, Trigger(ShapeDef::Circle(0.2f), 1));
    const ShapeId tile = world.CreateShape(Kinematic(world, {}), Solid(ShapeDef::Box({1.0f, 1.0f}), 2));
    EXPECT_TRUE(world.RecomputeOverlaps().empty());

    // The circle's left edge is now at 0.4, inside the tile's edge at 0.5.
    world.SetTransform(mover, {0.6f, 0.0f}, 0.0f, 0.0f);
    EXPECT_EQ(world.RecomputeOverlaps(), std::vector{Begin(point, tile, 1, 2)});
    // Asked with the shapes in the opposite order to the event, so the lookup must not depend on
    // argument order.
    EXPECT_TRUE(world.AreOverlapping(tile, point));
    // The recompute has already recorded and reported this pair, so a step without further moves
    // has nothing new to tell.
    EXPECT_TRUE(world.Step(DT, {}).empty());
}

// The boxes overlap by 0.1 throughout and nothing moves. Changing the flag alone must make the
// world test the pair again, in both directions.
TEST(TriggerEvents, TheTriggerFlagStartsAndEndsOverlaps) {
    PhysicsWorld world;
    const ShapeId tile = world.CreateShape(Kinematic(world, {}), Solid(ShapeDef::Box({1.0f, 1.0f}), 1));
    const ShapeId other = world.CreateShape(Kinematic(world, {0.9f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 2));
    EXPECT_TRUE(world.RecomputeOverlaps().empty());

    world.SetTrigger(tile, true);  // as tiles do after a win, so that falling tiles pass through each other
    EXPECT_EQ(world.RecomputeOverlaps(), std::vector{Begin(tile, other, 1, 2)});
    world.SetTrigger(tile, false);
    EXPECT_EQ(world.RecomputeOverlaps(), std::vector{End(tile, other, 1, 2)});
}

// Disabling a shape or its body takes it out of the world; enabling brings its overlaps back.
struct DisableCase {
    const char* name;
    // Takes both handles so that one test can drive either kind of switch; each case uses the one
    // it needs.
    std::function<void(PhysicsWorld&, BodyId, ShapeId, bool)> setEnabled;
};

TEST(TriggerEvents, DisablingEndsOverlapsAndEnablingBeginsThemAgain) {
    const DisableCase cases[] = {
        {"shape", [](PhysicsWorld& world, BodyId, ShapeId shape, bool on) { world.SetEnabled(shape, on); }},
        {"body", [](PhysicsWorld& world, BodyId body, ShapeId, bool on) { world.SetEnabled(body, on); }},
    };
    for (const DisableCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        const BodyId body = Kinematic(world, {});
        const ShapeId point = world.CreateShape(body, Trigger(ShapeDef::Circle(0.2f), 1));
        const ShapeId tile = world.CreateShape(Kinematic(world, {0.5f, 0.0f}), Solid(ShapeDef::Box({1.0f, 1.0f}), 2));
        // The tile's left edge is at 0, so it cuts through the circle around the origin.
        ASSERT_EQ(world.RecomputeOverlaps().size(), 1u);

        c.setEnabled(world, body, point, false);
        EXPECT_EQ(world.RecomputeOverlaps(), std::vector{End(point, tile, 1, 2)});
        // The queried point is 0.15 from the circle's centre, inside its radius of 0.2, but left
        // of the tile's edge at 0. Only the circle can answer there, so any answer would come from
        // the disabled shape.
        EXPECT_FALSE(world.QueryPoint({-0.15f, 0.0f}).has_value()) << "the disabled shape still answers queries";
        c.setEnabled(world, body, point, true);
        EXPECT_EQ(world.RecomputeOverlaps(), std::vector{Begin(point, tile, 1, 2)});
        EXPECT_EQ(world.QueryPoint({-0.15f, 0.0f}), 1u);
    }
}

// Destruction shows at once in IsAlive and AreOverlapping, but the end event waits for the next
// recompute. Code that follows events can therefore receive an end for a shape that is already
// gone.
TEST(TriggerEvents, ADestroyedShapeEndsItsOverlapsAtTheNextRecompute) {
    PhysicsWorld world;
    const ShapeId star = world.CreateShape(Kinematic(world, {}), Trigger(ShapeDef::Circle(0.2f), 7));
    const ShapeId ball = world.CreateShape(Kinematic(world, {0.1f, 0.0f}), Trigger(ShapeDef::Circle(0.2f), 8));
    ASSERT_EQ(world.RecomputeOverlaps().size(), 1u);

    world.DestroyShape(star);
    EXPECT_FALSE(world.IsAlive(star));
    EXPECT_TRUE(world.IsAlive(ball));
    EXPECT_FALSE(world.AreOverlapping(star, ball));
    // The event still carries the destroyed shape's id and its user value 7, so the receiver can
    // tell what ended.
    EXPECT_EQ(world.Step(DT, {}), std::vector{End(star, ball, 7, 8)});
    EXPECT_TRUE(world.Step(DT, {}).empty());
}

// With neither shape left, no end event is sent. Whoever keeps a set of pairs from the events must
// drop such pairs by checking IsAlive.
TEST(TriggerEvents, AnOverlapWhoseShapesAreBothGoneIsNotReported) {
    PhysicsWorld world;
    const ShapeId a = world.CreateShape(Kinematic(world, {}), Trigger(ShapeDef::Circle(0.2f), 1));
    const ShapeId b = world.CreateShape(Kinematic(world, {0.1f, 0.0f}), Trigger(ShapeDef::Circle(0.2f), 2));
    ASSERT_EQ(world.RecomputeOverlaps().size(), 1u);

    world.DestroyShape(a);
    world.DestroyShape(b);
    EXPECT_TRUE(world.RecomputeOverlaps().empty());
}

TEST(TriggerEvents, RemovingABodyEndsTheContactsOfAllItsShapes) {
    PhysicsTest::TestBoard board(3, 8);
    // AreOverlapping reads recorded overlaps, so without this recompute the expected list would
    // stay empty.
    board.world.RecomputeOverlaps();
    const int removed = 0;  // the tile under the ball, touching tile 1 and the cells 0 and 1
    const std::vector<ShapeId> own{board.tileBoxes[removed], board.connections[removed][0], board.connections[removed][1]};
    // Candidates for contact with tile 0. A touching shape left out of this list would still send
    // its end event and make the final comparison fail.
    std::vector<ShapeId> others{board.ballShape, board.tileBoxes[1], board.connections[1][0]};
    others.insert(others.end(), board.cells.begin(), board.cells.end());
    // Has to be gathered before the body is destroyed, because afterwards AreOverlapping answers
    // false for its shapes.
    std::vector<std::pair<ShapeId, ShapeId>> expected;
    for (ShapeId mine : own) {
        for (ShapeId other : others) {
            if (board.world.AreOverlapping(mine, other)) expected.emplace_back(mine, other);
        }
    }
    // These two checks keep the test from passing on an empty list. The connection circles of
    // tiles 0 and 1 are centred 0.06 apart, well within their joint radius of 0.2.
    ASSERT_TRUE(board.world.AreOverlapping(board.tileBoxes[removed], board.ballShape));
    ASSERT_TRUE(board.world.AreOverlapping(board.connections[removed][1], board.connections[1][0]));

    board.world.DestroyBody(board.tiles[removed]);
    const std::vector<TriggerEvent> events = board.world.Step(DT, {});

    for (ShapeId mine : own) EXPECT_FALSE(board.world.IsAlive(mine));
    std::vector<std::pair<ShapeId, ShapeId>> ended;
    for (const TriggerEvent& event : events) {
        EXPECT_EQ(event.phase, TriggerPhase::End);
        // An event names the earlier shape first, and the cells were created before the tile, so
        // the tile's shape can stand on either side. Putting it first makes the pairs comparable
        // with `expected`.
        const bool firstIsOwn = std::find(own.begin(), own.end(), event.shapeA) != own.end();
        ended.emplace_back(firstIsOwn ? event.shapeA : event.shapeB, firstIsOwn ? event.shapeB : event.shapeA);
    }
    // The expected pairs follow the loops above and the events follow creation order, so both are
    // sorted before comparing.
    std::sort(expected.begin(), expected.end());
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, expected);
}

TEST(TriggerEvents, AShapeGrowingFromScaleZeroBeginsTouchingItsNeighbour) {
    PhysicsWorld world;
    const BodyId tile = Kinematic(world, {});
    ShapeDef pointDef = Trigger(ShapeDef::Circle(0.1f, {0.5f, 0.0f}), 1);
    pointDef.scale = {0.0f, 0.0f};
    const ShapeId point = world.CreateShape(tile, pointDef);
    // The neighbour's circle is centred at 1.06 - 0.45 = 0.61, which is 0.11 from the point at
    // 0.5.
    const ShapeId neighbour =
        world.CreateShape(Kinematic(world, {1.06f, 0.0f}), Trigger(ShapeDef::Circle(0.1f, {-0.45f, 0.0f}), 2));
    EXPECT_TRUE(world.RecomputeOverlaps().empty());  // a point of no size, 0.11 from a circle of 0.1

    // At full size the radii add up to 0.2, more than the 0.11 between the centres, so the change
    // of scale alone begins the overlap.
    world.SetScale(point, {1.0f, 1.0f});
    EXPECT_EQ(world.RecomputeOverlaps(), std::vector{Begin(point, neighbour, 1, 2)});
}

}  // namespace
