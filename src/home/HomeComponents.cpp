// Registration of the home subsystem's component types.
#include "home/HomeComponents.h"

#include "home/GhostAnimatorController.h"
#include "home/HomeUiManager.h"
#include "home/StartButtonsController.h"

void RegisterHomeComponents(Engine::ComponentRegistry& registry) {
    UITemplate::GhostAnimatorController::Register(registry);
    UITemplate::HomeUiManager::Register(registry);
    UITemplate::StartButtonsController::Register(registry);
}
