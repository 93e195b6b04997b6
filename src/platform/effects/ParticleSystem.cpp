/*
 * Connects a particle simulation to the life of its component. Enabling adds it to the world's
 * animation system, which then calls AdvanceAnimation; disabling takes it out and empties it.
 * Play, Emit and AdvanceAnimation first copy the object's transform into the simulation, so
 * particles start from where the object is now.
 */
#include "platform/effects/ParticleSystem.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ObjectPath.h"
#include "platform/effects/ParticleDefinitionCodec.h"

#include <cmath>

namespace Engine {

// The simulation exists from construction on, so the other methods use it without a null check. It
// is built from _definition, which must stay declared before it.
ParticleSystem::ParticleSystem() : _simulation(std::make_unique<ParticleSimulation>(_definition)) {}

void ParticleSystem::Register(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>([](auto& t) {
        // Going through the setter makes a loaded definition rebuild the simulation, which a plain
        // field write would not.
        t.Property("definition", &ParticleSystem::Definition, &ParticleSystem::SetDefinition)
            .Field("sprite", &ParticleSystem::sprite)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
            .Field("drawInWorld", &ParticleSystem::drawInWorld)
            .Field("sortingOrder", &ParticleSystem::sortingOrder)
            .Property("emissionEnabled", &ParticleSystem::IsEmissionEnabled, &ParticleSystem::SetEmissionEnabled)
            .Method("Play", &ParticleSystem::Play)
            .Method("Stop", &ParticleSystem::Stop)
            .Method("Clear", &ParticleSystem::Clear);
    });
}

void ParticleSystem::SetDefinition(ParticleDefinition definition) {
    _definition = std::move(definition);
    // Taken before the old simulation is destroyed, so the emission switch survives whichever of
    // the two properties is set first.
    const bool emission = _simulation->IsEmissionEnabled();
    _simulation = std::make_unique<ParticleSimulation>(_definition, "ParticleSystem on " + ObjectPath(Owner()));
    _simulation->SetEmissionEnabled(emission);
}

void ParticleSystem::SetScalingMode(ScalingMode mode) {
    // Both are updated so that Definition() and a later rebuild agree with the running simulation.
    _definition.scalingMode = mode;
    _simulation->SetScalingMode(mode);
}

void ParticleSystem::FollowObject() {
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    // The simulation takes one scale, the mean of the absolute x and y scales: x 2 and y -1 give
    // 1.5, so mirroring never makes it negative.
    _simulation->SetEmitterTransform(
        {transform.Position().XY(), transform.AngleZ(), (std::fabs(scale.x) + std::fabs(scale.y)) * 0.5f});
}

void ParticleSystem::Play() {
    FollowObject();
    _simulation->Play();
}

void ParticleSystem::Stop() { _simulation->Stop(); }

void ParticleSystem::Clear() { _simulation->Clear(); }

void ParticleSystem::Emit(int count) {
    FollowObject();
    _simulation->Emit(count);
}

void ParticleSystem::OnEnable() {
    // Added even when playOnAwake is off, so that a later Play is advanced too.
    AnimationSystem::Of(GetWorld()).Add(*this, AnimationStage::Particles);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Find may return null, in which case there is nothing to leave.
    if (AnimationSystem* system = AnimationSystem::Find(GetWorld())) system->Remove(*this);
    _simulation->Stop();
    _simulation->Clear();
}

void ParticleSystem::AdvanceAnimation(float scaledSeconds, float unscaledSeconds) {
    FollowObject();
    _simulation->Simulate(useUnscaledTime ? unscaledSeconds : scaledSeconds);
}

}  // namespace Engine
