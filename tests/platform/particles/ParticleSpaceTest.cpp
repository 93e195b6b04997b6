// Where particles are: local against world simulation when the emitter moves, the two
// scaling modes, and gravity that always pulls world-down.
#include "ParticleTestDefinitions.h"

#include <gtest/gtest.h>

namespace {

using Engine::EmitterTransform;
using Engine::ParticleDefinition;
using Engine::ParticleSimulation;
using Engine::ScalingMode;
using Engine::SimulationSpace;
using Engine::Vec2;
using ParticleTests::RunFor;
using ParticleTests::StillDefinition;

// Compares by component; the label tells which case, space or particle failed, since many calls
// share these two lines.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Flies straight along local +y at one unit per second from the emitter's origin.
ParticleDefinition StraightUp(SimulationSpace space) {
    ParticleDefinition definition = StillDefinition();
    definition.simulationSpace = space;
    definition.shape.type = Engine::ShapeType::Cone;
    // With no angle and no radius the cone has no spread, so start point and direction are exact
    // and the cases can state plain coordinates.
    definition.shape.angle = 0.0f;
    definition.shape.radius = 0.0f;
    definition.startSpeed = Engine::FloatRange::Constant(1.0f);
    // Long enough to outlast the one or two seconds the tests simulate; otherwise the particle
    // they index could be gone.
    definition.startLifetime = Engine::FloatRange::Constant(10.0f);
    return definition;
}

TEST(ParticleSpace, WorldParticlesStayBehindWhenTheEmitterMovesLocalOnesFollow) {
    struct Case {
        SimulationSpace space;
        Vec2 reported;       // Particles()[0].position after the move
        Vec2 world;          // its world position
        Vec2 secondSpawnAt;  // world position of a particle emitted after the move
    };
    // Both particles report (0, 1), but that means different things. The local one is relative to
    // the emitter, now at (5, 0), so its world position is (5, 1); the world one was left at the
    // old origin and only rose by 1.
    const Case cases[] = {
        {SimulationSpace::Local, {0.0f, 1.0f}, {5.0f, 1.0f}, {5.0f, 0.0f}},
        {SimulationSpace::World, {0.0f, 1.0f}, {0.0f, 1.0f}, {5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::string name = c.space == SimulationSpace::Local ? "local" : "world";
        ParticleSimulation simulation(StraightUp(c.space));
        simulation.Emit(1);
        // The move has to come after Emit: a particle emitted at the new place would not tell the
        // two spaces apart.
        simulation.SetEmitterTransform({{5.0f, 0.0f}});
        simulation.Simulate(1.0f);
        ExpectNear(simulation.Particles()[0].position, c.reported, name + " reported");
        ExpectNear(simulation.WorldPosition(simulation.Particles()[0]), c.world, name + " world");
        // No Simulate follows, so the second particle is still at its start point, the emitter's
        // new origin in both spaces.
        simulation.Emit(1);
        ExpectNear(simulation.WorldPosition(simulation.Particles()[1]), c.secondSpawnAt, name + " second spawn");
    }
}

TEST(ParticleSpace, EmitterRotationTurnsTheDirectionInBothSpaces) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSimulation simulation(StraightUp(space));
        // Set before Emit, so the world-space particle also starts from the turned emitter. Two
        // seconds at one unit per second then lead from (1, 1) to (-1, 1).
        simulation.SetEmitterTransform({{1.0f, 1.0f}, 90.0f});
        simulation.Emit(1);
        simulation.Simulate(2.0f);
        // Local +y turned a quarter counter-clockwise is world -x.
        ExpectNear(simulation.WorldPosition(simulation.Particles()[0]), {-1.0f, 1.0f},
                   space == SimulationSpace::Local ? "local" : "world");
    }
}

TEST(ParticleSpace, GravityPullsWorldDownWhateverTheEmitterRotation) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleDefinition definition = StillDefinition();
        definition.simulationSpace = space;
        definition.gravityModifier = 2.0f;
        definition.gravity = {0.0f, -1.0f};
        ParticleSimulation simulation(definition);
        // The turn is what gives the local case its meaning. A fall of 0.25 applied along the
        // emitter's own axes would come out as about (0.22, -0.125) in the world and fail both
        // checks below.
        simulation.SetEmitterTransform({{0.0f, 0.0f}, 60.0f});
        simulation.Emit(1);
        const Vec2 before = simulation.WorldPosition(simulation.Particles()[0]);
        RunFor(simulation, 0.5f);
        const Vec2 after = simulation.WorldPosition(simulation.Particles()[0]);
        const std::string name = space == SimulationSpace::Local ? "local" : "world";
        EXPECT_NEAR(after.x, before.x, 1e-5f) << name;
        // The margin of 0.2 instead of 0.25 leaves room for the error of stepping at 1/60 of a
        // second.
        EXPECT_LT(after.y, before.y - 0.2f) << name;  // about 0.5 * 2 * 0.5^2 = 0.25 down
    }
}

// Scaling: the same seed at emitter scale 1 and 2. Hierarchy scaling makes a scaled copy of
// the effect (positions and sizes double); shape scaling only spreads the start positions,
// so with p = start offset + travel: p(2) = 2 * p(1) - travel.
TEST(ParticleSpace, ScalingModes) {
    struct Case {
        const char* name;
        SimulationSpace space;
        ScalingMode mode;
    };
    const Case cases[] = {
        {"local hierarchy", SimulationSpace::Local, ScalingMode::Hierarchy},
        {"world hierarchy", SimulationSpace::World, ScalingMode::Hierarchy},
        {"local shape", SimulationSpace::Local, ScalingMode::Shape},
        {"world shape", SimulationSpace::World, ScalingMode::Shape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleDefinition definition = StillDefinition();
        definition.simulationSpace = c.space;
        definition.scalingMode = c.mode;
        definition.shape.type = Engine::ShapeType::Box;
        definition.shape.boxSize = {1.0f, 1.0f};
        definition.startSpeed = Engine::FloatRange::Between(1.0f, 2.0f);
        definition.startSize = Engine::FloatRange::Between(0.5f, 1.0f);
        // Gravity takes part too, so under hierarchy scaling the fall must double along with the
        // start offset and the flight.
        definition.gravityModifier = 1.0f;
        // Builds a new simulation on each call, so the random draws start over and entry i is the
        // same particle in every run. It returns world positions and world sizes, which lets one
        // set of checks serve both spaces.
        const auto runAtScale = [&](const ParticleDefinition& d, float scale) {
            ParticleSimulation simulation(d);
            simulation.SetEmitterTransform({{}, 0.0f, scale});
            simulation.Emit(20);
            RunFor(simulation, 0.5f);
            std::vector<std::pair<Vec2, float>> placed;
            for (const Engine::Particle& p : simulation.Particles()) {
                placed.emplace_back(simulation.WorldPosition(p), simulation.WorldSize(p));
            }
            return placed;
        };
        ParticleDefinition travelOnly = definition;  // same random draws, start offset 0
        // An empty box puts each particle at the emitter's origin, so its final position is purely
        // the travel from speed and gravity.
        travelOnly.shape.boxSize = {0.0f, 0.0f};
        const auto one = runAtScale(definition, 1.0f);
        const auto two = runAtScale(definition, 2.0f);
        const auto travel = runAtScale(travelOnly, 1.0f);
        // All 20 must still be there: they live for 1 second and the run lasts 0.5. A lost
        // particle would shift the indices that pair up the runs.
        ASSERT_EQ(two.size(), 20u);
        for (size_t i = 0; i < one.size(); ++i) {
            const std::string particle = "particle " + std::to_string(i);
            // For a start offset of 0.3 and a travel of 0.7, p(1) is 1.0. Hierarchy scaling
            // doubles both parts and gives 2.0; shape scaling doubles only the offset and gives
            // 0.6 + 0.7 = 1.3, which is 2 * 1.0 - 0.7.
            if (c.mode == ScalingMode::Hierarchy) {
                ExpectNear(two[i].first, one[i].first * 2.0f, particle);
                EXPECT_NEAR(two[i].second, one[i].second * 2.0f, 1e-5f) << particle;
            } else {
                ExpectNear(two[i].first, one[i].first * 2.0f - travel[i].first, particle);
                // Shape scaling must leave the particle size as it was at scale 1.
                EXPECT_NEAR(two[i].second, one[i].second, 1e-5f) << particle;
            }
        }
    }
}

}  // namespace
