// Registers the platform-services subsystem's component types with the registry, so scene
// files can create them by type name. The game calls it once at start-up.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds AdManager and RateManager.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);
