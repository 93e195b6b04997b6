// Body and shape ids: generation-checked, so an id of something destroyed stays "not alive"
// even after its slot holds something new; shapes die with their body.
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::BodyId;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::ShapeId;

TEST(Handles, AnIdOfADestroyedBodyStaysDeadWhenItsSlotIsReused) {
    PhysicsWorld world;
    const BodyId first = world.CreateBody({});
    world.DestroyBody(first);
    const BodyId second = world.CreateBody({});

    // With equal indices only the generation tells the two ids apart, which the liveness checks
    // below depend on.
    EXPECT_EQ(second.index, first.index) << "the slot is reused";
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_TRUE(world.IsAlive(second));
    // A default id names no body, even while slots are in use.
    EXPECT_FALSE(world.IsAlive(BodyId{}));
}

TEST(Handles, ShapesDieWithTheirBodyAndDestroyingThemAgainIsHarmless) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody({});
    ShapeDef def = ShapeDef::Box({1.0f, 1.0f});
    def.userValue = 42;
    const ShapeId shape = world.CreateShape(body, def);
    const BodyId other = world.CreateBody({});
    const ShapeId survivor = world.CreateShape(other, def);
    EXPECT_EQ(world.Body(shape), body);
    EXPECT_EQ(world.UserValue(shape), 42u);

    // Only the body is destroyed here; its shape must go with it, while the shape on the other
    // body stays.
    world.DestroyBody(body);
    EXPECT_FALSE(world.IsAlive(shape));
    // Both ids are already dead, so these calls must change nothing. The shape created next would
    // be at risk if a slot were released twice.
    world.DestroyShape(shape);
    world.DestroyBody(body);
    const ShapeId reused = world.CreateShape(other, ShapeDef::Circle(0.1f));

    EXPECT_FALSE(world.IsAlive(shape));
    EXPECT_TRUE(world.IsAlive(survivor));
    EXPECT_TRUE(world.IsAlive(reused));
    // The order must follow creation even if the new shape has taken over the lower slot of the
    // destroyed one.
    EXPECT_LT(survivor, reused) << "ids order by creation";
}

}  // namespace
