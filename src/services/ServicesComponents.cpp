// Registration of the platform-services subsystem's component types.
#include "services/ServicesComponents.h"

#include "services/AdManager.h"

void RegisterServicesComponents(Engine::ComponentRegistry& registry) { UITemplate::AdManager::Register(registry); }
