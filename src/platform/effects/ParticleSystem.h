// The particle emitter component: a ParticleSimulation placed at its object's world transform
// and advanced every frame by the animation system, on scaled time or, with useUnscaledTime,
// on real time (UI effects that run while the game is paused). World particles are drawn by the
// world particle overlay; a UI graphic reads Particles() to build its own mesh.
#pragma once

#include "platform/anim/Animated.h"
#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/particles/ParticleSimulation.h"

#include <memory>
#include <span>

namespace Engine {

class ParticleSystem : public Component, public Animated {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem();

    SpriteRef sprite;         // picture of one particle (a flip-book sheet when enabled)
    bool playOnAwake = true;  // Play whenever the object becomes active
    bool useUnscaledTime = false;
    bool drawInWorld = true;  // false for emitters a UI graphic draws
    int sortingOrder = 0;     // among world particle systems, higher in front

    // The emitter's definition as authored.
    ParticleDefinition Definition() const { return _definition; }
    // Replaces the definition (bad values are fixed with log lines naming the object); live
    // particles are dropped and the emitter is stopped.
    void SetDefinition(ParticleDefinition definition);
    // Switches the scaling mode without restarting; live particles keep their places in the
    // simulation space.
    void SetScalingMode(ScalingMode mode);

    // Starts the emission cycle (no-op while one runs).
    void Play();
    // Ends emission; live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Makes `count` particles now at the object's current place, even with emission off.
    void Emit(int count);
    void SetEmissionEnabled(bool enabled) { _simulation->SetEmissionEnabled(enabled); }
    bool IsEmissionEnabled() const { return _simulation->IsEmissionEnabled(); }
    bool IsPlaying() const { return _simulation->IsPlaying(); }
    // True while playing or while any particle lives.
    bool IsAlive() const { return _simulation->IsAlive(); }

    // The live particles, oldest first, in the simulation space; valid until the next frame.
    std::span<const Particle> Particles() const { return _simulation->Particles(); }
    // Where a particle of Particles() is in world space (canvas space for UI objects), and its
    // size there.
    Vec2 WorldPosition(const Particle& particle) const { return _simulation->WorldPosition(particle); }
    float WorldSize(const Particle& particle) const { return _simulation->WorldSize(particle); }
    const ParticleSimulation& Simulation() const { return *_simulation; }

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledSeconds, float unscaledSeconds) override;

    static void Register(ComponentRegistry& registry);

private:
    // Hands the object's current world position, angle and scale to the simulation.
    void FollowObject();

    ParticleDefinition _definition;
    std::unique_ptr<ParticleSimulation> _simulation;
};

}  // namespace Engine
