// The scene operations of the puzzle controller, as the buttons call them, played in the real
// game from a level scene: where each one leads and what it leaves in the play state.
#include "support/GameHarness.h"

#include "platform/core/SceneManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelNavigation, ButtonOperationsOpenTheRightSceneAndKeepThePlayState) {
    struct Case {
        const char* name;
        const char* level;  // the level scene the player is in
        void (GameManager::*operation)();
        const char* expectedScene;
        const char* expectedMode;
        int expectedLevel;
        int expectedMaxLevels;
    };
    const Case cases[] = {
        {"next level within the pack", "LP2_level-5", &GameManager::PlayNextLevelW, "LP2_level-6", "LP", 6, 40},
        {"next after the last level opens the pack grid", "LP2_level-40", &GameManager::PlayNextLevel, "SelectPackScene",
         "LP", 40, 40},
        {"restart loads the same level", "RP1_level-3", &GameManager::RestartLevelW, "RP1_level-3", "RP", 3, 20},
        {"rotation packs choose the mode", "LP1_level-2", &GameManager::LoadRotationModePacks, "SelectPackScene", "RP",
         2, 20},
        {"standard packs choose the mode", "RP2_level-9", &GameManager::LoadStandartModePacks, "SelectPackScene", "LP",
         9, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::GameHarness game;
        ASSERT_TRUE(game.Load(c.level));
        game.Frames(2);
        ASSERT_NE(GameManager::instance, nullptr);
        (GameManager::instance->*c.operation)();
        game.Frames(2);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), c.expectedScene);
        EXPECT_EQ(LevelNavigation::levelMode, c.expectedMode);
        EXPECT_EQ(LevelNavigation::currentLevel, c.expectedLevel);
        EXPECT_EQ(LevelNavigation::currentMode_maxLevels, c.expectedMaxLevels);
    }
}

}  // namespace
