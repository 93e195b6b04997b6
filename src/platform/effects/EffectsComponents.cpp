#include "platform/effects/EffectsComponents.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UiParticles.h"

namespace Engine {

void RegisterEffectsComponents(ComponentRegistry& registry) {
    ParticleSystem::Register(registry);
    UiParticles::Register(registry);
}

}  // namespace Engine
