// When particles are born and when they die: bursts, rate over time, the cap, the cycle,
// Play, Stop, Clear and the emission switch.
#include "ParticleTestDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Engine::ParticleDefinition;
using Engine::ParticleSimulation;
using ParticleTests::RunFor;
using ParticleTests::StillDefinition;

// Runs a particle simulation for set lengths of time and counts the live particles to find out
// when they are born and die. Each test starts from StillDefinition, a single cycle of one second
// unless looping is switched on, and changes the fields it is about. Play starts the cycle, RunFor
// moves the time on in steps, and the counts are taken between two births or deaths so that
// rounding cannot tip them. Long lifetimes are set where a count must reflect births alone.
TEST(ParticleEmission, ABurstOf30LivesItsLifetimeThenTheEmitterDies) {
    struct Case {
        const char* name;
        std::function<void(ParticleDefinition&)> configure;
        std::function<void(ParticleSimulation&)> start;
    };
    const Case cases[] = {
        {"burst at time 0", [](ParticleDefinition& d) { d.bursts = {{0.0f, 30}}; },
         [](ParticleSimulation& s) {
             // Play by itself emits nothing that could be counted yet; a first short step lets the
             // burst at time 0 fire. Emit in the other case adds its particles at once.
             s.Play();
             s.Simulate(1.0f / 60.0f);
         }},
        {"Emit(30) on a stopped emitter", [](ParticleDefinition&) {}, [](ParticleSimulation& s) { s.Emit(30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleDefinition definition = StillDefinition();
        definition.startLifetime = Engine::FloatRange::Constant(1.5f);
        c.configure(definition);
        ParticleSimulation simulation(definition);
        c.start(simulation);
        EXPECT_EQ(simulation.Particles().size(), 30u);
        // The age is now at most 1.4 + 1/60 s, just under the lifetime of 1.5 s. The next 0.2 s
        // carry it past that.
        RunFor(simulation, 1.4f);
        EXPECT_EQ(simulation.Particles().size(), 30u);
        EXPECT_TRUE(simulation.IsAlive());
        RunFor(simulation, 0.2f);
        EXPECT_TRUE(simulation.Particles().empty());
        // Needs both conditions: no particle left and no cycle running. The one-second cycle of
        // the burst case ended long before.
        EXPECT_FALSE(simulation.IsAlive());
    }
}

TEST(ParticleEmission, RateOverOneSecondGivesEvenlySpacedParticlesAtAnyStep) {
    // 0.07 does not divide the birth interval of 0.1 s, and 3.0 swallows the whole cycle in one
    // step, so births have to be placed inside a step and not at its end.
    const float steps[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.07f, 0.25f, 1.0f, 3.0f};
    for (const float step : steps) {
        SCOPED_TRACE("step " + std::to_string(step));
        ParticleDefinition definition = StillDefinition();
        definition.rateOverTime = 10.0f;
        definition.startLifetime = Engine::FloatRange::Constant(10.0f);
        definition.shape.type = Engine::ShapeType::Box;  // straight up from the origin
        definition.shape.boxSize = {0.0f, 0.0f};
        definition.startSpeed = Engine::FloatRange::Constant(1.0f);
        ParticleSimulation simulation(definition);
        simulation.Play();
        RunFor(simulation, 3.0f, step);
        // Births fall at 0, 0.1 and so on up to 0.9 s. One at 1.0 s would belong to a next cycle,
        // which an emitter without looping does not have.
        ASSERT_EQ(simulation.Particles().size(), 10u);
        EXPECT_FALSE(simulation.IsPlaying());  // the one-second cycle is over
        // The k-th particle was born at k / 10 s, so it has 3 - k / 10 s behind it, and it
        // flew for exactly that long, however the steps fell.
        for (size_t k = 0; k < 10; ++k) {
            const Engine::Particle& particle = simulation.Particles()[k];
            const float age = 3.0f - 0.1f * static_cast<float>(k);
            // The lifetime was 10 s, so what is missing from it is the age; at speed 1 the height
            // is the same number. Particle 4, born at 0.4 s, must show 2.6 for both.
            EXPECT_NEAR(10.0f - particle.remainingLifetime, age, 1e-4f) << "particle " << k;
            EXPECT_NEAR(particle.position.y, age, 1e-4f) << "particle " << k;
        }
    }
}

TEST(ParticleEmission, MaxParticlesCapsEveryWayOfEmitting) {
    ParticleDefinition definition = StillDefinition();
    definition.maxParticles = 25;
    definition.looping = true;
    definition.rateOverTime = 1000.0f;
    definition.bursts = {{0.0f, 40}};
    definition.startLifetime = Engine::FloatRange::Constant(100.0f);
    ParticleSimulation simulation(definition);
    // Emitting by hand meets the cap first, before any cycle runs: 25 of the 40 are made. The
    // lifetime of 100 s then keeps these alive, so neither rate nor bursts find room.
    simulation.Emit(40);
    EXPECT_EQ(simulation.Particles().size(), 25u);
    simulation.Play();
    RunFor(simulation, 2.5f);
    EXPECT_EQ(simulation.Particles().size(), 25u);
    simulation.Clear();
    // The cycle stands between 0.5 and 0.6 s, away from the burst at 0. The rate alone offers
    // about 100 particles here, four times the cap.
    RunFor(simulation, 0.1f);
    EXPECT_EQ(simulation.Particles().size(), 25u);  // refills up to the cap, not beyond
}

TEST(ParticleEmission, LoopingRepeatsBurstsEachCycle) {
    ParticleDefinition definition = StillDefinition();
    definition.looping = true;
    definition.bursts = {{0.5f, 3}};
    definition.startLifetime = Engine::FloatRange::Constant(100.0f);
    ParticleSimulation simulation(definition);
    simulation.Play();
    // Quarter-second steps land exactly on the burst time: it must fire once, not twice.
    RunFor(simulation, 2.75f, 0.25f);
    EXPECT_EQ(simulation.Particles().size(), 9u);  // at 0.5, 1.5 and 2.5 s
    EXPECT_TRUE(simulation.IsPlaying());
    // 2.75 s are two whole cycles of one second and 0.75 s of the third; the time starts again
    // with each cycle.
    EXPECT_FLOAT_EQ(simulation.Time(), 0.75f);
}

TEST(ParticleEmission, StartDelayHoldsTheFirstCycleBack) {
    ParticleDefinition definition = StillDefinition();
    definition.startDelay = 0.5f;
    definition.bursts = {{0.0f, 5}};
    ParticleSimulation simulation(definition);
    simulation.Play();
    // Stops at 0.45 s, just short of the delay. The next 0.1 s cross 0.5 s, where the cycle begins
    // and its burst at 0 fires.
    RunFor(simulation, 0.45f);
    EXPECT_TRUE(simulation.Particles().empty());
    RunFor(simulation, 0.1f);
    EXPECT_EQ(simulation.Particles().size(), 5u);
}

TEST(ParticleEmission, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    ParticleDefinition definition = StillDefinition();
    definition.looping = true;
    definition.rateOverTime = 10.0f;
    ParticleSimulation simulation(definition);
    simulation.Play();
    RunFor(simulation, 0.45f);
    // Born at 0, 0.1, 0.2, 0.3 and 0.4 s. Ending at 0.45 s keeps the count clear of the birth at
    // 0.5 s.
    ASSERT_EQ(simulation.Particles().size(), 5u);

    simulation.Stop();
    EXPECT_FALSE(simulation.IsPlaying());
    RunFor(simulation, 0.5f);
    EXPECT_EQ(simulation.Particles().size(), 5u) << "no new particles after Stop, none died yet";
    EXPECT_TRUE(simulation.IsAlive());
    // At 1.45 s even the particle born at 0.4 s has used up its lifetime, and with emission
    // stopped nothing replaces it.
    RunFor(simulation, 0.5f);
    EXPECT_TRUE(simulation.Particles().empty());
    EXPECT_FALSE(simulation.IsAlive());

    simulation.Play();
    RunFor(simulation, 0.45f);
    simulation.Clear();
    EXPECT_TRUE(simulation.Particles().empty());
    EXPECT_TRUE(simulation.IsAlive()) << "Clear does not stop emission";
    // Clear leaves the cycle time alone: it goes on from 0.45 to 0.55 s and meets the one birth at
    // 0.5 s. A restarted cycle would give a birth at 0 as well.
    RunFor(simulation, 0.1f);
    EXPECT_EQ(simulation.Particles().size(), 1u);
}

TEST(ParticleEmission, DisabledEmissionStillHonoursEmit) {
    ParticleDefinition definition = StillDefinition();
    definition.looping = true;
    definition.rateOverTime = 10.0f;
    definition.bursts = {{0.0f, 20}};
    ParticleSimulation simulation(definition);
    // Set before Play, so that the burst at time 0 falls into the time when emission is off.
    simulation.SetEmissionEnabled(false);
    simulation.Play();
    // The cycle time advances although nothing is born. The burst and the births due up to 0.4 s
    // are lost, not saved up for when emission returns; otherwise the final count would be above
    // 35.
    RunFor(simulation, 0.45f);
    EXPECT_TRUE(simulation.Particles().empty());
    simulation.SetEmissionEnabled(true);
    simulation.Emit(33);
    EXPECT_EQ(simulation.Particles().size(), 33u);
    RunFor(simulation, 0.2f);  // the rate resumes mid-cycle (0.5 and 0.6 s); the burst at 0 s has passed
    EXPECT_EQ(simulation.Particles().size(), 35u);
}

TEST(ParticleEmission, PlayRestartsOnlyAFinishedCycle) {
    ParticleDefinition definition = StillDefinition();
    definition.bursts = {{0.0f, 4}};
    definition.startLifetime = Engine::FloatRange::Constant(10.0f);
    ParticleSimulation simulation(definition);
    simulation.Play();
    RunFor(simulation, 0.5f);
    simulation.Play();  // still in its cycle: no restart, no second burst
    RunFor(simulation, 0.4f);
    EXPECT_EQ(simulation.Particles().size(), 4u);
    // 1.1 s in all, past the end of the one-second cycle, so the next Play begins a new one.
    RunFor(simulation, 0.2f);
    EXPECT_FALSE(simulation.IsPlaying());
    simulation.Play();
    RunFor(simulation, 0.1f);
    // The first 4 particles live for 10 s and are still there, joined by 4 from the burst of the
    // new cycle.
    EXPECT_EQ(simulation.Particles().size(), 8u);
}

TEST(ParticleEmission, TheSameSeedGivesTheSameParticles) {
    ParticleDefinition definition = StillDefinition();
    definition.startLifetime = Engine::FloatRange::Between(0.5f, 2.0f);
    definition.startSpeed = Engine::FloatRange::Between(1.0f, 3.0f);
    definition.startColor = Engine::ColorRange::Between(Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 1, 1});
    definition.shape.type = Engine::ShapeType::Circle;
    definition.gravityModifier = 0.3f;
    definition.randomSeed = 77;
    // Builds a new simulation for each call, so the random sequence starts from the seed again.
    // The shortest lifetime, 0.5 s, exceeds the run of 0.4 s, so all 50 particles are still there
    // to compare.
    const auto positionsAfterRun = [](const ParticleDefinition& d) {
        ParticleSimulation simulation(d);
        simulation.Emit(50);
        RunFor(simulation, 0.4f);
        std::vector<Engine::Vec2> positions;
        for (const Engine::Particle& p : simulation.Particles()) positions.push_back(p.position);
        return positions;
    };
    const std::vector<Engine::Vec2> first = positionsAfterRun(definition);
    EXPECT_EQ(first.size(), 50u);
    // Compared without a tolerance: the same seed must repeat the run exactly, not just closely.
    EXPECT_EQ(positionsAfterRun(definition), first);
    definition.randomSeed = 78;
    // Guards against a seed that is ignored, which would pass the comparison above.
    EXPECT_NE(positionsAfterRun(definition), first);
}

}  // namespace
