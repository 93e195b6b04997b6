// The play field of the gameplay screen: made when the controller is created, made afresh on a
// restart and whenever the player leaves the home or the pack screen, always third among the
// controller's children and with the screen state set to GamePlay.
#include "gameplay/GameplayFixture.h"

#include "gameplay/GamePlayController.h"
#include "platform/core/World.h"
#include "puzzle/GameManager.h"
#include "ui_state/GameEvents.h"
#include "ui_state/GameManager.h"
#include "ui_state/GameState.h"

namespace {

using UITemplate::GamePlayController;
using UITemplate::GameState;
using UITemplate::GameManager;

class PlayField : public GameplayFixture {
protected:
    // A gameplay screen with two authored children before the field, whose template is a
    // plain picture (the field's content does not matter here).
    void SetUp() override {
        OpenLevel(1, 1);
        // The screen is tried out inside a level scene: the level's own settings overlay would
        // hold the state machine while it grows in and refuse the screen's GamePlay.
        ::GameManager::instance->SettingsPrefab = {};
        Engine::World& world = game.World();
        Engine::World::BuildScope scope(world);
        screen = &world.CreateObject("GamePlayScreen");
        world.CreateObject("Header", screen);
        world.CreateObject("Backdrop", screen);
        controller = screen->AddComponent<GamePlayController>();
        controller->_gameFieldPrefab.name = "TileBackground";
    }
    Engine::GameObject* Field() const { return controller->_currentGameField.Get(); }
    int Fields() const {
        int count = 0;
        for (Engine::GameObject* child : screen->Children()) count += child->Name() == "TileBackground" ? 1 : 0;
        return count;
    }

    Engine::GameObject* screen = nullptr;
    GamePlayController* controller = nullptr;
};

TEST_F(PlayField, IsMadeThirdAmongTheChildrenWithTheStateGamePlay) {
    ASSERT_NE(Field(), nullptr);
    EXPECT_EQ(Field()->Parent(), screen);
    EXPECT_EQ(Field()->SiblingIndex(), GamePlayController::FIELD_SIBLING_INDEX);
    EXPECT_EQ(GameManager::GameState(), GameState::GamePlay);
}

TEST_F(PlayField, ARestartReplacesTheField) {
    const Engine::ObjectHandle first = Field()->Handle();
    UITemplate::GameEvents::RestartAction();
    ASSERT_NE(Field(), nullptr);
    EXPECT_FALSE(Field()->Handle() == first);
    EXPECT_EQ(Fields(), 1) << "the old field is gone at once";
    EXPECT_EQ(Field()->SiblingIndex(), GamePlayController::FIELD_SIBLING_INDEX);
}

struct StateCase {
    const char* name;
    GameState from;
    GameState to;
    bool newField;
    GameState after;
};

TEST_F(PlayField, LeavingHomeOrThePackScreenStartsPlayWhateverComesNext) {
    const StateCase cases[] = {
        {"home to levels", GameState::Home, GameState::Levels, true, GameState::GamePlay},
        {"packs to settings", GameState::Packages, GameState::Settings, true, GameState::GamePlay},
        {"levels to home", GameState::Levels, GameState::Home, false, GameState::Home},
        {"game play to pause", GameState::GamePlay, GameState::Pause, false, GameState::Pause},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetGameState(c.from);
        const Engine::ObjectHandle before = Field()->Handle();
        GameManager::SetGameState(c.to);
        EXPECT_EQ(!(Field()->Handle() == before), c.newField);
        EXPECT_EQ(GameManager::GameState(), c.after);
        EXPECT_EQ(Fields(), 1);
    }
}

TEST_F(PlayField, ADestroyedControllerNoLongerListens) {
    game.World().DestroyImmediate(*screen);
    UITemplate::GameEvents::RestartAction();
    GameManager::SetGameState(GameState::Home);
    GameManager::SetGameState(GameState::Levels);
    EXPECT_EQ(GameManager::GameState(), GameState::Levels);
}

}  // namespace
