/*
 * Runs particle systems inside a world with fixed frame lengths and checks when particles appear,
 * where they are and when they expire. MakeSystem gives a system that starts nothing on its own,
 * and Frames moves the global clock before each world step. The numbers rest on BurstDefinition:
 * particles live 0.5 s, so at 0.1 s frames they outlast four frames and are gone after six.
 */
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParticleDefinition;
using Engine::ParticleSystem;

// A one-shot emitter: nothing emitted by rate, particles that stand still for half a second.
ParticleDefinition BurstDefinition() {
    ParticleDefinition definition;
    definition.maxParticles = 100;
    definition.looping = false;
    definition.duration = 1.0f;
    definition.rateOverTime = 0.0f;
    definition.startLifetime = Engine::FloatRange::Constant(0.5f);
    definition.startSpeed = Engine::FloatRange::Constant(0.0f);
    return definition;
}

class ParticleComponent : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    // The clock is global and one test leaves the time scale at 0, so it is reset afterwards too
    // and later tests do not inherit it.
    void TearDown() override { Engine::Time::Reset(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::BeginFrame(seconds);
            world.Step(false);
        }
    }
    ParticleSystem& MakeSystem(Engine::GameObject* parent = nullptr) {
        // The scope stays open until the flag and the definition are set; were the component to
        // wake at AddComponent, playOnAwake would be turned off too late.
        Engine::World::BuildScope scope(world);
        ParticleSystem* system = world.CreateObject("sparkles", parent).AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->SetDefinition(BurstDefinition());
        return *system;
    }
    Engine::World world;
};

TEST_F(ParticleComponent, BurstOfThirtyAppearsAtTheObjectAndExpiresThroughTheWorld) {
    Engine::GameObject& parent = world.CreateObject("dialog");
    parent.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    ParticleSystem& system = MakeSystem(&parent);
    system.GetTransform().SetLocalPosition({2.0f, 1.0f, 0.0f});
    Frames(1, 0.1f);
    EXPECT_FALSE(system.IsAlive()) << "nothing plays on its own with playOnAwake off";

    system.Emit(30);
    ASSERT_EQ(system.Particles().size(), 30u);
    EXPECT_TRUE(system.IsAlive());
    // The offsets add up, (1, 1) + (2, 1) = (3, 2), and with a start speed of 0 the particles stay
    // at the object.
    for (const Engine::Particle& particle : system.Particles()) {
        const Engine::Vec2 at = system.WorldPosition(particle);
        EXPECT_NEAR(at.x, 3.0f, 1e-5f);
        EXPECT_NEAR(at.y, 2.0f, 1e-5f);
    }
    Frames(4, 0.1f);
    EXPECT_EQ(system.Particles().size(), 30u) << "0.4 s into a 0.5 s life";
    // Six frames make 0.6 s, past the 0.5 s life with room for rounding.
    Frames(2, 0.1f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleComponent, UnscaledSystemKeepsRunningWhileTheGameIsPaused) {
    ParticleSystem& scaled = MakeSystem();
    ParticleSystem& unscaled = MakeSystem();
    unscaled.useUnscaledTime = true;
    scaled.Emit(5);
    unscaled.Emit(5);
    Engine::Time::SetTimeScale(0.0f);
    Frames(6, 0.1f);
    EXPECT_EQ(scaled.Particles().size(), 5u);
    EXPECT_TRUE(unscaled.Particles().empty());
}

TEST_F(ParticleComponent, PlayOnAwakeEmitsByRateAndDeactivationClearsTheParticles) {
    ParticleSystem* system = nullptr;
    {
        Engine::World::BuildScope scope(world);
        system = world.CreateObject("fountain").AddComponent<ParticleSystem>();
        ParticleDefinition definition = BurstDefinition();
        definition.rateOverTime = 10.0f;
        definition.looping = true;
        system->SetDefinition(definition);
    }
    // No frame has run yet: the system is playing as soon as the scope has closed.
    EXPECT_TRUE(system->IsPlaying());
    Frames(5, 0.1f);
    EXPECT_EQ(system->Particles().size(), 5u) << "ten a second for half a second";
    system->Owner().SetActive(false);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleComponent, EmissionSwitchedOffStopsRateEmissionButNotEmit) {
    ParticleSystem& system = MakeSystem();
    ParticleDefinition definition = BurstDefinition();
    definition.rateOverTime = 10.0f;
    definition.looping = true;
    system.SetDefinition(definition);
    system.SetEmissionEnabled(false);
    system.Play();
    // At ten a second these 0.3 s would otherwise give about 3 particles.
    Frames(3, 0.1f);
    EXPECT_TRUE(system.Particles().empty());
    system.Emit(4);
    EXPECT_EQ(system.Particles().size(), 4u);
}

}  // namespace
