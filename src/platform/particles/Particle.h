// One live particle as the simulation reports it. Positions and velocities are in the
// simulation space (the emitter's local space or the world, see ParticleDefinition);
// ParticleSimulation::WorldPosition and WorldSize turn them into world values for drawing.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;                  // units per second
    float rotation = 0.0f;          // degrees, counter-clockwise, as drawn at birth (no spin)
    float startSize = 1.0f;
    float size = 1.0f;              // start size times the size over lifetime
    Color startColor;
    Color color;                    // start colour times the colour over lifetime
    float startLifetime = 1.0f;     // seconds
    float remainingLifetime = 1.0f; // seconds
    int frame = 0;                  // flip-book frame
    Rect uv = {0.0f, 0.0f, 1.0f, 1.0f};  // texture rectangle of that frame

    // 0 at birth, 1 at death.
    float Progress() const { return 1.0f - remainingLifetime / startLifetime; }
};

}  // namespace Engine
