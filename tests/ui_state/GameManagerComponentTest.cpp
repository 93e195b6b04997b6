// The screen-state machine's component in a world: one instance survives scene loads, the back
// key walks the history once per press, and leaving the foreground or quitting saves the profile.

#include "StatePrinting.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "profile/LocalClock.h"
#include "profile/Scores.h"
#include "support/GameHarness.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;

// The game's own loop with no scene loaded: the machine is the only object in the world. The
// loop starts every class-wide field fresh.
class GameManagerInWorld : public ::testing::Test {
protected:
    void SetUp() override {
        UITemplate::LocalClock::Use([] {
            return UITemplate::DateTime::FromFields(2026, 12, 23, 9, 30, 0, 0, UITemplate::DateTime::Kind::Local, 60);
        });
    }
    void TearDown() override { UITemplate::LocalClock::Use({}); }

    GameManager* AddMachine(const char* name) { return world.CreateObject(name).AddComponent<GameManager>(); }
    // One frame; `backKey` presses the back key during it.
    void Frame(bool backKey) {
        if (backKey) Engine::Input::BackKey();
        game.Frames(1);
    }

    TestSupport::GameHarness game;
    Engine::World& world = game.World();
    Engine::MemoryPreferences& prefs = game.Prefs();
};

TEST_F(GameManagerInWorld, FirstInstanceSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    GameManager* first = AddMachine("UI State");
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_TRUE(world.IsPersistent(first->Owner()));

    const Engine::ObjectHandle copy = AddMachine("UI State (copy)")->Owner().Handle();
    Frame(false);
    EXPECT_FALSE(world.IsAlive(copy)) << "a later copy destroys its own object";
    EXPECT_EQ(GameManager::Instance, first);

    world.DestroySceneObjects();
    EXPECT_EQ(GameManager::Instance, first) << "a scene load leaves the instance alive";
    world.DestroyImmediate(first->Owner());
    EXPECT_EQ(GameManager::Instance, nullptr);
}

TEST_F(GameManagerInWorld, BackKeyRunsTheBackOperationOncePerPress) {
    AddMachine("UI State");
    int backNotifications = 0;
    GameManager::SpecificLastState.Subscribe([&] { ++backNotifications; });
    GameManager::SetGameState(GameState::Home);
    GameManager::SetGameState(GameState::GamePlay);

    Frame(true);
    EXPECT_EQ(GameManager::GameState(), GameState::Pause);
    Frame(false);
    EXPECT_EQ(backNotifications, 1) << "a frame without the key does nothing";
    Frame(true);
    EXPECT_EQ(GameManager::GameState(), GameState::GamePlay) << "a second press resumes";
    EXPECT_EQ(backNotifications, 2);
}

TEST_F(GameManagerInWorld, GoingToTheBackgroundOrQuittingSavesTheProfileAndResumingDoesNot) {
    AddMachine("UI State");
    UITemplate::Scores::Instance().BestScore = 77;

    world.BroadcastApplicationPause(false);
    EXPECT_FALSE(prefs.HasKey("GameSave")) << "resuming saves nothing";

    world.BroadcastApplicationPause(true);
    ASSERT_TRUE(prefs.HasKey("GameSave"));
    EXPECT_NE(prefs.GetString("GameSave").find("\"BestScore\":77"), std::string::npos);

    prefs.DeleteKey("GameSave");
    world.BroadcastApplicationQuit();
    EXPECT_TRUE(prefs.HasKey("GameSave"));
}

}  // namespace
