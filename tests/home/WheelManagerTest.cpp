// The free wheel: it turns at its speed for a random half second to two seconds, names the
// sector it stopped in and its value in the log, and eases back onto that sector's start.
#include "home/WheelManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using UITemplate::WheelManager;

TEST(WheelManager, SectorOfAnAngle) {
    struct Case {
        float degrees;
        int sector;
    };
    const Case cases[] = {{0.0f, 0}, {44.9f, 0}, {45.0f, 1}, {200.0f, 4}, {359.9f, 7}, {360.0f, 7}};
    for (const Case& c : cases) EXPECT_EQ(WheelManager::SectorAt(c.degrees), c.sector) << c.degrees;
}

struct FreeSpin {
    float startDegrees;
    float speed;  // degrees per second about z
    float restDegrees;
    const char* sectorLine;
    const char* valueLine;
};

class FreeWheel : public ::testing::TestWithParam<FreeSpin> {};

TEST_P(FreeWheel, EasesBackOntoTheStartOfTheSectorItStoppedIn) {
    const FreeSpin& spin = GetParam();
    TestSupport::GameHarness game;
    TestSupport::LogGuard log;
    log.Expect(spin.sectorLine);
    log.Expect(spin.valueLine);
    ASSERT_TRUE(game.Load("SelectPackScene"));
    game.Frames(2);
    Engine::GameObject& wheel = game.World().CreateObject("FreeWheel");
    wheel.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, spin.startDegrees});
    auto* manager = wheel.AddComponent<WheelManager>();
    manager->_wheelTransform = &wheel;
    manager->_rotateSpeed = {0.0f, 0.0f, spin.speed};
    manager->Spin();
    game.Frames(3 * 60);
    const Engine::GameObject* after = game.World().Find("FreeWheel");
    ASSERT_EQ(after, &wheel);
    EXPECT_NEAR(after->GetTransform().LocalEulerAngles().z, spin.restDegrees, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Spins, FreeWheel,
                         ::testing::Values(FreeSpin{359.9f, 0.0f, 315.0f, "Sector 7", "50"},
                                           FreeSpin{100.0f, 0.0f, 90.0f, "Sector 2", "20"}));

}  // namespace
