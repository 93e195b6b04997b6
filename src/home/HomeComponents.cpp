// Registration of the home subsystem's component types.
#include "home/HomeComponents.h"

#include "home/DailyWheel.h"
#include "home/EndGameManager.h"
#include "home/GhostAnimatorController.h"
#include "home/HomeUiManager.h"
#include "home/StarEasterEggCollection.h"
#include "home/StartButtonsController.h"
#include "home/WheelController.h"
#include "home/WheelManager.h"

void RegisterHomeComponents(Engine::ComponentRegistry& registry) {
    // The intro.
    UITemplate::GhostAnimatorController::Register(registry);
    UITemplate::HomeUiManager::Register(registry);
    UITemplate::StartButtonsController::Register(registry);
    // The daily wheel.
    UITemplate::DailyWheel::Register(registry);
    UITemplate::WheelController::Register(registry);
    UITemplate::WheelManager::Register(registry);
    // The end-game screen and the easter egg.
    UITemplate::EndGameManager::Register(registry);
    UITemplate::StarEasterEggCollection::Register(registry);
}
