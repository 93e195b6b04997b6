/*
 * Checks how a transform combines its local values with those of its parent, and the range in
 * which angles are reported.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    Engine::World world;
    Engine::GameObject& parent = world.CreateObject("parent");
    Engine::GameObject& child = world.CreateObject("child", &parent);
    parent.GetTransform().SetLocalPosition({1, 1, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 0, 1});

    // Scale applies first, then rotation, then position: (1, 0, 1) becomes (2, 0, 1), turned by 90
    // degrees (0, 2, 1), and moved by (1, 1, 0) it is (1, 3, 1).
    ExpectNear(child.GetTransform().Position(), {1, 3, 1}, "rotated and scaled");
    EXPECT_NEAR(child.GetTransform().AngleZ(), 90.0f, 1e-4f);
    // Setting a world position has to undo the parent's position, rotation and scale to find the
    // local one.
    child.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child.GetTransform().Position(), {0, 0, 0}, "set world position round trip");
}

TEST(Transform, AnglesAreReportedWithinZeroTo360) {
    Engine::World world;
    Engine::Transform& t = world.CreateObject("t").GetTransform();
    t.SetLocalEulerAngles({0, 0, -90});
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 270.0f);
    EXPECT_FLOAT_EQ(t.AngleZ(), 270.0f);
    t.SetLocalEulerAngles({0, 0, 720});
    EXPECT_FLOAT_EQ(t.AngleZ(), 0.0f);
}

}  // namespace
