// Registration of the screen panels' component types.
#include "ui_state/ScreenComponents.h"

#include "ui_state/MakeGridFlexibleAgain.h"
#include "ui_state/RocketGhostController.h"
#include "ui_state/UiManager.h"

// Hands the one registry to each component type in turn; each Register adds its own type together
// with its scene-settable fields.
void RegisterScreenComponents(Engine::ComponentRegistry& registry) {
    UITemplate::UiManager::Register(registry);
    UITemplate::MakeGridFlexibleAgain::Register(registry);
    UITemplate::RocketGhostController::Register(registry);
}
