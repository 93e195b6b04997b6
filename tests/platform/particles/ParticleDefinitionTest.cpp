// Bad emitter data is replaced by safe values with a log line naming the field, its value
// and where the definition came from; the simulation then runs without hanging or crashing.
#include "ParticleTestDefinitions.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Engine::ParticleDefinition;
using Engine::ParticleSimulation;

// Feeds the simulation emitter definitions with one bad value each and checks the replacement, the
// log line and that it still runs. The constructor does the repair, so the test reads the result
// back through Definition() while its own definition keeps the bad value. A second test gives
// valid but extreme timing, where the danger is a step that takes too long to finish.
TEST(ParticleDefinition, BadValuesAreReplacedAndLogged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // spoil breaks one field, logged is the line without its leading source, and fixed tests the
    // repaired definition.
    struct Case {
        const char* name;
        std::function<void(ParticleDefinition&)> spoil;
        const char* logged;
        std::function<bool(const ParticleDefinition&)> fixed;
    };
    const Case cases[] = {
        {"negative max particles", [](ParticleDefinition& d) { d.maxParticles = -5; },
         "particle maxParticles -5 is invalid; using 0",
         [](const ParticleDefinition& d) { return d.maxParticles == 0; }},
        {"absurd max particles", [](ParticleDefinition& d) { d.maxParticles = 2000000000; },
         "particle maxParticles 2000000000 is invalid; using 100000",
         [](const ParticleDefinition& d) { return d.maxParticles == 100000; }},
        {"zero-length looping cycle", [](ParticleDefinition& d) { d.duration = 0.0f; },
         "particle duration 0 is invalid; using 5", [](const ParticleDefinition& d) { return d.duration == 5.0f; }},
        {"rate not a number", [nan](ParticleDefinition& d) { d.rateOverTime = nan; },
         "particle rateOverTime nan is invalid; using 0",
         [](const ParticleDefinition& d) { return d.rateOverTime == 0.0f; }},
        {"negative burst", [](ParticleDefinition& d) { d.bursts = {{0.0f, -3}}; },
         "particle burst count -3 is invalid; using 0",
         [](const ParticleDefinition& d) { return d.bursts[0].count == 0; }},
        {"sheet without tiles", [](ParticleDefinition& d) { d.textureSheet.tilesX = 0; },
         "particle textureSheet.tilesX 0 is invalid; using 1",
         [](const ParticleDefinition& d) { return d.textureSheet.tilesX == 1; }},
        {"infinite lifetime bound", [](ParticleDefinition& d) {
             // The infinite upper bound falls back to 1, which here equals the lower bound.
             d.startLifetime = Engine::FloatRange::Between(1.0f, std::numeric_limits<float>::infinity());
         },
         "particle startLifetime.max inf is invalid; using 1",
         [](const ParticleDefinition& d) { return d.startLifetime.max == 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleDefinition definition = ParticleTests::StillDefinition();
        definition.looping = true;
        definition.rateOverTime = 50.0f;
        definition.textureSheet.enabled = true;
        // Runs after the defaults above; otherwise the rate of 50 would overwrite the NaN that one
        // case puts there.
        c.spoil(definition);
        TestSupport::LogGuard log;
        // The source passed to the constructor below must lead the line, so that the faulty scene
        // object can be found from the log.
        log.Expect(std::string("content/scenes/HomeScene.json Canvas/Star: ") + c.logged);
        ParticleSimulation simulation(definition, "content/scenes/HomeScene.json Canvas/Star");
        EXPECT_TRUE(c.fixed(simulation.Definition()));
        simulation.Play();
        simulation.Emit(10);
        // 24 steps of half a second. With the duration repaired to 5 s this passes two whole
        // cycles and enters a third.
        ParticleTests::RunFor(simulation, 12.0f, 0.5f);
        // Holds even where the cap or the rate became 0, because a looping emitter that is playing
        // counts as alive without particles.
        EXPECT_TRUE(simulation.IsAlive());
    }
}

TEST(ParticleDefinition, AHugeStepOverManyShortCyclesEnds) {
    ParticleDefinition definition = ParticleTests::StillDefinition();
    definition.looping = true;
    definition.duration = 0.001f;
    definition.bursts = {{0.0f, 1}};
    // Outlasts the whole step of 1e5 s, so no particle dies of age and the result depends on
    // emission alone.
    definition.startLifetime = Engine::FloatRange::Constant(1e6f);
    definition.maxParticles = 1000;
    ParticleSimulation simulation(definition);
    simulation.Play();
    // One step spans 1e5 / 0.001, about 100 million cycles with a burst in each, while the cap
    // allows 1000 particles. Walking through them one by one would take far too long.
    simulation.Simulate(1e5f);
    EXPECT_FALSE(simulation.Particles().empty());  // the newest cycles still emitted
    // The time is the position within the current cycle, so it must end up in the range from 0 up
    // to, but not including, the duration.
    EXPECT_GE(simulation.Time(), 0.0f);
    EXPECT_LT(simulation.Time(), 0.001f);
}

}  // namespace
