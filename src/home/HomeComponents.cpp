// Registration of the home subsystem's component types.
#include "home/HomeComponents.h"

#include "home/DailyWheel.h"
#include "home/WheelController.h"
#include "home/WheelManager.h"

void RegisterHomeComponents(Engine::ComponentRegistry& registry) {
    // The daily wheel.
    UITemplate::DailyWheel::Register(registry);
    UITemplate::WheelController::Register(registry);
    UITemplate::WheelManager::Register(registry);
}
