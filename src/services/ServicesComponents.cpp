// Registration of the platform-services subsystem's component types.
#include "services/ServicesComponents.h"

#include "services/AdManager.h"
#include "services/RateManager.h"

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
    UITemplate::AdManager::Register(registry);
    UITemplate::RateManager::Register(registry);
}
