// Registration of the gameplay screens' component types.

#include "gameplay/GameplayComponents.h"

#include "gameplay/GamePlayController.h"
#include "gameplay/GamePlayManager.h"
#include "gameplay/LevelClearManager.h"
#include "gameplay/SimpleGamePlayManager.h"

// Passes the same registry to each type's own Register, so a further gameplay component joins by
// adding its call here; nothing else in this function depends on their order.
void RegisterGameplayComponents(Engine::ComponentRegistry& registry) {
    UITemplate::GamePlayController::Register(registry);
    UITemplate::GamePlayManager::Register(registry);
    UITemplate::LevelClearManager::Register(registry);
    UITemplate::SimpleGamePlayManager::Register(registry);
}
