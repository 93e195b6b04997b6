// Cost of one 60 Hz frame of a UI particle effect holding 200 live particles: the emitter's
// step on real time and the graphic's quads appended to the canvas mesh, in the steady state
// where as many are born as die (goal: well under 0.1 ms); it fails if the frame allocates.
#include "AllocationCounter.h"

#include "platform/core/World.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UIParticleSystem.h"
#include "platform/ui/UiDrawContext.h"

#include <benchmark/benchmark.h>

namespace {

// Stands in for the canvas drawer: one mesh, no textures, the canvas as the screen.
class MeshOnlyContext final : public Engine::UiDrawContext {
public:
    const Engine::Affine2& ScreenFromLocal() const override { return _map; }
    float GroupAlpha() const override { return 1.0f; }
    float CanvasScale() const override { return 1.0f; }
    Engine::TextureInfo Picture(const std::string&, Engine::PixelSize) override { return {}; }
    Engine::TextureInfo White() override { return {}; }
    Engine::TextureId GlyphPage(uint32_t) override { return {}; }
    Engine::Mesh& MeshFor(Engine::TextureId) override { return mesh; }

    Engine::Mesh mesh;

private:
    Engine::Affine2 _map;
};

// A sparkle fountain as the screens use them: random starts, rotation, gravity, fading and
// shrinking over a flip-book, in world space.
Engine::ParticleDefinition TwoHundredSparkles() {
    Engine::ParticleDefinition definition;
    definition.maxParticles = 200;
    definition.looping = true;
    definition.duration = 2.0f;
    definition.rateOverTime = 100.0f;  // 100 per second for 2 s lifetimes: 200 alive
    definition.startLifetime = Engine::FloatRange::Constant(2.0f);
    definition.startSpeed = Engine::FloatRange::Between(100.0f, 400.0f);
    definition.startSize = Engine::FloatRange::Between(20.0f, 60.0f);
    definition.startRotation = Engine::FloatRange::Between(0.0f, 360.0f);
    definition.colorOverLifetime.alphaKeys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    definition.sizeOverLifetime.keys = {{0.0f, 1.0f}, {1.0f, 0.3f}};
    definition.gravityModifier = 30.0f;
    definition.shape.type = Engine::ShapeType::Circle;
    definition.simulationSpace = Engine::SimulationSpace::World;
    definition.textureSheet.enabled = true;
    definition.textureSheet.tilesX = 4;
    definition.textureSheet.tilesY = 2;
    return definition;
}

void FrameOfTwoHundredUiParticles(benchmark::State& state) {
    Engine::World world;
    Engine::ParticleSystem* emitter;
    Engine::UIParticleSystem* graphic;
    {
        Engine::World::BuildScope scope(world);
        Engine::GameObject& object = world.CreateObject("Sparkles");
        object.GetTransform().SetLocalPosition({540.0f, 960.0f, 0.0f});
        emitter = object.AddComponent<Engine::ParticleSystem>();
        emitter->SetDefinition(TwoHundredSparkles());
        graphic = object.AddComponent<Engine::UIParticleSystem>();
    }
    emitter->Play();
    MeshOnlyContext context;
    const auto frame = [&] {
        emitter->AdvanceAnimation(0.0f, 1.0f / 60.0f);  // paused game: only real time moves
        context.mesh.Clear();
        graphic->Draw(context);
    };
    for (int i = 0; i < 240; ++i) frame();  // reach the steady state
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = Bench::AllocationCount();
        frame();
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(context.mesh.vertices.data());
    }
    state.counters["particles"] = static_cast<double>(emitter->Particles().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    if (emitter->Particles().size() < 195) state.SkipWithError("the effect is not at 200 particles");
    if (context.mesh.vertices.size() != 4 * emitter->Particles().size()) state.SkipWithError("not one quad per particle");
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}
BENCHMARK(FrameOfTwoHundredUiParticles);

}  // namespace
