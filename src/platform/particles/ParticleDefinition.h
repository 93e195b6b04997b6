// Everything that describes an emitter, with the values a new emitter starts with: the
// emission cycle, the start values of each particle, how particles change over their
// lifetime, the shape they start from, and the spaces they live and scale in. Times are
// seconds, angles degrees, distances world or local units.
#pragma once

#include "platform/particles/ColorGradient.h"
#include "platform/particles/EmitterShape.h"
#include "platform/particles/ParticleCurve.h"
#include "platform/particles/StartValue.h"
#include "platform/particles/TextureSheetAnimation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class SimulationSpace {
    Local,  // particles move with the emitter; positions are in its local space
    World,  // particles stay where they were born when the emitter moves; positions are world
};

enum class ScalingMode {
    Hierarchy,  // the emitter's world scale scales the whole effect: shape, speeds, gravity, sizes
    Shape,      // the scale only spreads the shape; speeds, gravity and sizes stay as authored
};

struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 30;
};

struct ParticleDefinition {
    int maxParticles = 1000;  // particles beyond this many are not born
    float duration = 5.0f;    // length of one emission cycle
    bool looping = true;      // start the next cycle at the end of each
    float startDelay = 0.0f;  // between Play and the start of the first cycle

    FloatRange startLifetime = FloatRange::Constant(5.0f);
    FloatRange startSpeed = FloatRange::Constant(5.0f);  // units per second
    FloatRange startSize = FloatRange::Constant(1.0f);
    FloatRange startRotation = FloatRange::Constant(0.0f);
    ColorRange startColor = ColorRange::Constant(Color{});

    ColorGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;

    float gravityModifier = 0.0f;            // times `gravity`
    Vec2 gravity = {0.0f, -9.81f};           // world units per second squared, world space
    float rateOverTime = 10.0f;              // particles per second of the cycle
    std::vector<Burst> bursts;               // each fires once per cycle

    EmitterShape shape;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Hierarchy;
    TextureSheetAnimation textureSheet;
    uint64_t randomSeed = 1;

    // A copy in which every value that would break the simulation (a negative count, a cycle
    // of zero length, a sheet of zero tiles, NaN) is replaced by a safe one, with a log line
    // per value naming `context` (the file and object the definition came from), and with
    // the lifetime keys sorted by time.
    ParticleDefinition Sanitized(std::string_view context) const;
};

}  // namespace Engine
