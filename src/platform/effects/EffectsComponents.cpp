/*
 * Passes the registry to each effect component's own Register, which describes that component's
 * fields.
 */
#include "platform/effects/EffectsComponents.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UIParticleSystem.h"

namespace Engine {

void RegisterEffectsComponents(ComponentRegistry& registry) {
    ParticleSystem::Register(registry);
    UIParticleSystem::Register(registry);
}

}  // namespace Engine
