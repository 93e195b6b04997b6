// The simulation behind a particle emitter: emission over time and in bursts, each
// particle's motion under gravity, and its colour, size and flip-book frame over its
// lifetime. It knows nothing of objects or drawing: the emitter component passes the world
// transform and the time step each frame and draws Particles(). Deterministic for a seed;
// storage for maxParticles is reserved up front, so Simulate never allocates.
#pragma once

#include "platform/base/Random.h"
#include "platform/particles/EmitterTransform.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleDefinition.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class ParticleSimulation {
public:
    // A stopped emitter with no particles. Bad values in `definition` are replaced (see
    // ParticleDefinition::Sanitized) with log lines naming `context`.
    explicit ParticleSimulation(const ParticleDefinition& definition, std::string_view context = "particle emitter");

    const ParticleDefinition& Definition() const { return _definition; }
    // Switches the scaling mode, for a drawer that needs one (the UI draws with hierarchy
    // scaling); live particles keep the positions they have in the simulation space.
    void SetScalingMode(ScalingMode mode) { _definition.scalingMode = mode; }

    // Sets the emitter's world transform used by the next Emit and Simulate calls.
    void SetEmitterTransform(const EmitterTransform& transform) { _emitter = transform; }
    const EmitterTransform& Emitter() const { return _emitter; }

    // Starts the emission cycle from its beginning (after the start delay); does nothing
    // while a cycle is already under way.
    void Play();
    // Ends emission; live particles play out their lifetime.
    void Stop();
    // Removes every live particle; emission carries on if playing.
    void Clear();
    // Makes `count` particles now (up to maxParticles), whether playing, stopped or with
    // emission disabled.
    void Emit(int count);
    // Turns rate and burst emission on or off; the cycle's clock keeps running either way.
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return _emissionEnabled; }

    // Advances everything by `seconds` (>= 0): the caller chooses scaled or unscaled time.
    void Simulate(float seconds);

    // True while a cycle is under way (a non-looping emitter stops at the end of its duration).
    bool IsPlaying() const { return _playing; }
    // True while playing or while any particle lives.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // The live particles, oldest first; valid until the next call that changes the simulation.
    std::span<const Particle> Particles() const { return _particles; }
    // Where `particle` is in the world, given the current emitter transform.
    Vec2 WorldPosition(const Particle& particle) const;
    // The size of `particle` in world units, given the current emitter transform.
    float WorldSize(const Particle& particle) const;

private:
    void AdvanceParticles(float seconds);
    void AdvanceCycle(float seconds);
    // Emits what the cycle's rate and bursts make between `from` and `to` (cycle seconds);
    // `timeLeftAtFrom` is how much of the step remains after `from`, so each particle ages
    // by the part of the step after its birth.
    void EmitBetween(float from, float to, float timeLeftAtFrom);
    // Makes one particle that was born `age` seconds ago.
    void Spawn(float age);
    void Move(Particle& particle, float seconds) const;
    void UpdateLooks(Particle& particle) const;
    // Gravity in the simulation space, for the current emitter transform.
    Vec2 Acceleration() const;

    ParticleDefinition _definition;
    Random _random;
    EmitterTransform _emitter;
    std::vector<Particle> _particles;
    Vec2 _acceleration;  // of the step being simulated
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    bool _playing = false;
    bool _emissionEnabled = true;
};

}  // namespace Engine
