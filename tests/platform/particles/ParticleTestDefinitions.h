// Definitions the particle tests start from: nothing emits on its own and nothing moves
// unless a test says so, so each case states only what it is about.
#pragma once

#include "platform/particles/ParticleSimulation.h"

namespace ParticleTests {

inline Engine::ParticleDefinition StillDefinition() {
    Engine::ParticleDefinition definition;
    definition.looping = false;
    definition.duration = 1.0f;
    definition.rateOverTime = 0.0f;
    definition.startSpeed = Engine::FloatRange::Constant(0.0f);
    definition.startLifetime = Engine::FloatRange::Constant(1.0f);
    definition.maxParticles = 100;
    return definition;
}

// Runs `simulation` for `seconds` in steps of `step` (the last step may be shorter).
inline void RunFor(Engine::ParticleSimulation& simulation, float seconds, float step = 1.0f / 60.0f) {
    while (seconds > 1e-6f) {
        const float dt = seconds < step ? seconds : step;
        simulation.Simulate(dt);
        seconds -= dt;
    }
}

}  // namespace ParticleTests
