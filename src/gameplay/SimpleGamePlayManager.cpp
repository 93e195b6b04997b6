/*
 * Forwards the skip button's action to the game events and registers that action, with the label
 * reference, by name; it keeps no state of its own.
 */
#include "gameplay/SimpleGamePlayManager.h"

#include "platform/ui/Text.h"
#include "ui_state/GameEvents.h"

namespace UITemplate {

void SimpleGamePlayManager::Skip() { GameEvents::SkipAction(); }

void SimpleGamePlayManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SimpleGamePlayManager>([](auto& t) {
        t.Field("_currentPointsText", &SimpleGamePlayManager::_currentPointsText).Method("Skip", &SimpleGamePlayManager::Skip);
    });
}

}  // namespace UITemplate
