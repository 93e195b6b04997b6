// The play field of the gameplay screen: a fresh copy of the field template whenever play
// starts or restarts (the restart action, or leaving the home or pack screen), placed third
// among the controller's children, and the screen state set to GamePlay.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <cstdint>

namespace UITemplate {

enum class GameState : int32_t;

class GamePlayController : public Engine::Component {
    ENGINE_COMPONENT(GamePlayController)
public:
    // The field's place among the controller's children (after the two authored before it).
    static constexpr int FIELD_SIBLING_INDEX = 2;

    Engine::PrefabRef _gameFieldPrefab;                // set in the editor
    Engine::Ref<Engine::GameObject> _currentGameField;  // the live field, replaced on every start

    // Destroys the live field at once, makes a new one from the template and sets GamePlay.
    void CreateNewGameField();

    void Awake() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void GameManagerOnOnGameStateChanged(GameState previous, GameState current);

    Engine::SubscriptionId _stateSubscription = 0;
    Engine::SubscriptionId _restartSubscription = 0;
};

}  // namespace UITemplate
