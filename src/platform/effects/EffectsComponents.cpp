#include "platform/effects/EffectsComponents.h"

#include "platform/effects/ParticleSystem.h"

namespace Engine {

void RegisterEffectsComponents(ComponentRegistry& registry) { ParticleSystem::Register(registry); }

}  // namespace Engine
