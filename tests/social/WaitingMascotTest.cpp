// The waiting mascot made from its template: it refuses every screen-state change while it
// lives, reports its time-out from Timeout seconds on, and removes itself (releasing the block)
// once it has waited more than a second longer; its glow follows the bobbing ghost.
#include "SocialFixture.h"

#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;
using UITemplate::RocketGhostController;

class WaitingMascot : public SocialFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load("HomeScene"));
        game.Frames(90);
        Engine::GameObject* object =
            Engine::SceneLoader::InstantiateResource(game.World(), RocketGhostController::RESOURCE_NAME, game.World().Find("Canvas"));
        ASSERT_NE(object, nullptr);
        mascot = object->GetComponent<RocketGhostController>();
        ASSERT_NE(mascot, nullptr);
    }

    Engine::Ref<RocketGhostController> mascot;
};

TEST_F(WaitingMascot, RefusesStateChangesWhileItLives) {
    EXPECT_TRUE(GameManager::BlockChangeGameState());
    GameManager::SetGameState(GameState::Settings);
    GameManager::ToLastState();
    game.Frames(30);
    EXPECT_EQ(GameManager::GameState(), GameState::Home);

    game.World().Destroy(mascot->Owner());
    game.Frames(1);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
    GameManager::SetGameState(GameState::Settings);
    EXPECT_EQ(GameManager::GameState(), GameState::Settings);
}

TEST_F(WaitingMascot, TimesOutAfterFiveSecondsAndRemovesItselfAfterMoreThanSix) {
    EXPECT_EQ(mascot->Timeout, 5.0f);
    game.Frames(295);
    ASSERT_TRUE(mascot);
    EXPECT_FALSE(mascot->TimeOut());
    game.Frames(10);
    ASSERT_TRUE(mascot);
    EXPECT_TRUE(mascot->TimeOut());
    EXPECT_TRUE(GameManager::BlockChangeGameState()) << "the block holds until the mascot goes";
    game.Frames(50);  // about 5.9 seconds
    ASSERT_TRUE(mascot);
    game.Frames(15);  // past 6 seconds
    EXPECT_FALSE(mascot);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
}

TEST_F(WaitingMascot, TimesOutAndGoesWhileTheGameIsFrozenToo) {
    Engine::Time::SetTimeScale(0.0f);  // a paused level
    game.Frames(305);
    ASSERT_TRUE(mascot);
    EXPECT_TRUE(mascot->TimeOut());
    game.Frames(65);
    EXPECT_FALSE(mascot);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
}

TEST_F(WaitingMascot, TheGlowFollowsTheBobbingGhost) {
    Engine::GameObject* body = mascot->_target.Get();
    Engine::GameObject* glow = mascot->_baseTransform.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(glow, nullptr);
    game.LayOutUi();  // the UI is laid out every frame from now on, as in a drawn game
    game.Frames(20);  // the ghost is on its way up
    const Engine::Vec2 raised = body->GetRectTransform()->anchoredPosition;
    EXPECT_GT(raised.y, 5.0f) << "the idle animation lifts the ghost";
    // Glow and ghost share their parent, anchors and pivot, so following means the same place.
    game.Frames(1);
    EXPECT_NEAR(glow->GetRectTransform()->anchoredPosition.y, raised.y, 0.01f);
    EXPECT_NEAR(glow->GetRectTransform()->anchoredPosition.x, raised.x, 0.01f);
}

}  // namespace
