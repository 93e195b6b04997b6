// Registration of the screen-state framework's component types.

#include "ui_state/UiStateComponents.h"

#include "ui_state/ChangeStateButton.h"
#include "ui_state/GameManager.h"

void RegisterUiStateComponents(Engine::ComponentRegistry& registry) {
    UITemplate::GameManager::Register(registry);
    UITemplate::ChangeStateButton::Register(registry);
}
