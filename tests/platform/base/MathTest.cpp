// The 2D rotation every engine part shares: direction, a full turn, and turning back.
#include "platform/base/Math.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vec2;

TEST(Rotate, TurnsCounterClockwiseByRadians) {
    struct Case {
        const char* name;
        Vec2 v;
        float degrees;
        Vec2 expected;
    };
    // A positive angle carries the x axis towards the y axis. In the last row (1, 1) has length
    // 1.41421356 and stands at 45 degrees, so another 45 puts it all on y.
    const Case cases[] = {
        {"no turn", {2.0f, 1.0f}, 0.0f, {2.0f, 1.0f}},
        {"quarter turn takes x to y", {1.0f, 0.0f}, 90.0f, {0.0f, 1.0f}},
        {"quarter turn takes y to -x", {0.0f, 1.0f}, 90.0f, {-1.0f, 0.0f}},
        {"negative angle turns clockwise", {1.0f, 0.0f}, -90.0f, {0.0f, -1.0f}},
        {"half turn", {2.0f, 1.0f}, 180.0f, {-2.0f, -1.0f}},
        {"eighth turn keeps the length", {1.0f, 1.0f}, 45.0f, {0.0f, 1.41421356f}},
    };
    for (const Case& c : cases) {
        const Vec2 turned = Engine::Rotate(c.v, c.degrees * Engine::DEG_TO_RAD);
        // A right angle in float radians is not exact, so a coordinate that should be 0 comes out
        // as a tiny number.
        EXPECT_NEAR(turned.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(turned.y, c.expected.y, 1e-5f) << c.name;
    }
}

TEST(Rotate, TurningBackByTheSameAngleRestoresThePoint) {
    // 721 degrees is two full turns plus one degree, so angles beyond a full turn are covered too.
    for (const float degrees : {13.0f, -170.0f, 721.0f}) {
        const Vec2 v{3.0f, -4.0f};
        const Vec2 back = Engine::Rotate(Engine::Rotate(v, degrees * Engine::DEG_TO_RAD), -degrees * Engine::DEG_TO_RAD);
        EXPECT_NEAR(back.x, v.x, 1e-4f) << degrees;
        EXPECT_NEAR(back.y, v.y, 1e-4f) << degrees;
    }
}

}  // namespace
