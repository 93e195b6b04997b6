// Registers the effect components (ParticleSystem, UIParticleSystem) with the component registry, so scene files
// can carry them. The host calls it once at start-up with the other modules'.
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace Engine
