#include "gameplay/GamePlayController.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "ui_state/GameEvents.h"
#include "ui_state/GameManager.h"
#include "ui_state/GameState.h"

namespace UITemplate {

void GamePlayController::CreateNewGameField() {
    Engine::World& world = GetWorld();
    if (Engine::GameObject* old = _currentGameField.Get()) world.DestroyImmediate(*old);
    _currentGameField = nullptr;
    if (!_gameFieldPrefab.Empty()) {
        if (Engine::GameObject* field = Engine::SceneLoader::InstantiateResource(world, _gameFieldPrefab.name, &Owner())) {
            field->SetSiblingIndex(FIELD_SIBLING_INDEX);
            _currentGameField = field;
        }
    }
    GameManager::SetGameState(GameState::GamePlay);
}

void GamePlayController::Awake() {
    CreateNewGameField();
    _stateSubscription = GameManager::OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState current) { GameManagerOnOnGameStateChanged(previous, current); });
    _restartSubscription = GameEvents::OnRestartAction.Subscribe([this] { CreateNewGameField(); });
}

void GamePlayController::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(_stateSubscription);
    GameEvents::OnRestartAction.Unsubscribe(_restartSubscription);
}

void GamePlayController::GameManagerOnOnGameStateChanged(GameState previous, GameState /*current*/) {
    // Play starts whenever the player leaves the home or the pack screen, whatever comes next.
    if (previous == GameState::Home || previous == GameState::Packages) CreateNewGameField();
}

void GamePlayController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GamePlayController>([](auto& t) {
        t.Field("_gameFieldPrefab", &GamePlayController::_gameFieldPrefab)
            .Field("_currentGameField", &GamePlayController::_currentGameField);
    });
}

}  // namespace UITemplate
