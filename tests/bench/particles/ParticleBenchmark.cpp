// Cost of one 60 Hz frame of an emitter holding 1,000 live particles, in the steady state
// where as many are born as die; the benchmark fails if Simulate allocates.
#include "AllocationCounter.h"

#include "platform/particles/ParticleSimulation.h"

#include <benchmark/benchmark.h>

namespace {

// A busy effect using every per-frame feature: random starts, gravity, gradient, size curve
// and a flip-book, in world space with a moving, scaled emitter.
Engine::ParticleDefinition ThousandParticles() {
    Engine::ParticleDefinition definition;
    definition.maxParticles = 1000;
    definition.looping = true;
    definition.duration = 2.0f;
    definition.rateOverTime = 500.0f;  // 500 per second for 2 s lifetimes: 1,000 alive
    definition.bursts = {{0.5f, 50}};
    definition.startLifetime = Engine::FloatRange::Constant(2.0f);
    definition.startSpeed = Engine::FloatRange::Between(1.0f, 4.0f);
    definition.startSize = Engine::FloatRange::Between(0.1f, 0.4f);
    definition.startRotation = Engine::FloatRange::Between(0.0f, 360.0f);
    definition.startColor = Engine::ColorRange::Between({1, 0.8f, 0.2f, 1}, {1, 1, 1, 1});
    definition.colorOverLifetime.colorKeys = {
        {0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0.9f, 0.3f, 1}}, {1.0f, {1, 0.3f, 0, 1}}};
    definition.colorOverLifetime.alphaKeys = {{0.0f, 0.0f}, {0.1f, 1.0f}, {1.0f, 0.0f}};
    definition.sizeOverLifetime.keys = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.2f}};
    definition.gravityModifier = 0.2f;
    definition.shape.type = Engine::ShapeType::Cone;
    definition.simulationSpace = Engine::SimulationSpace::World;
    definition.textureSheet.enabled = true;
    definition.textureSheet.tilesX = 4;
    definition.textureSheet.tilesY = 2;
    return definition;
}

void SimulateOneFrameOfAThousandParticles(benchmark::State& state) {
    Engine::ParticleSimulation simulation(ThousandParticles());
    simulation.Play();
    for (int frame = 0; frame < 240; ++frame) simulation.Simulate(1.0f / 60.0f);  // reach the steady state
    uint64_t allocations = 0;
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        simulation.SetEmitterTransform({{x, 0.0f}, 10.0f, 1.5f});
        const uint64_t before = Bench::AllocationCount();
        simulation.Simulate(1.0f / 60.0f);
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(simulation.Particles().data());
    }
    state.counters["particles"] = static_cast<double>(simulation.Particles().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    if (simulation.Particles().size() < 990) state.SkipWithError("the emitter is not at 1,000 particles");
    if (allocations != 0) state.SkipWithError("Simulate allocated in the steady state");
}
BENCHMARK(SimulateOneFrameOfAThousandParticles);

}  // namespace
