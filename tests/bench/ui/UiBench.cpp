// UI speed and memory: the layout pass with a rebuild of every label of the sample scene's
// 40-button grid (goal: well under 1 ms), and the allocations of a steady frame of the sample
// scene after warm-up, counted by a global operator new (goal: none in the UI's own work).
#include "AllocationCounter.h"

#include "platform/app/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/draw/RecordingRenderer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiLayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::filesystem::path ContentFolder() {
    const char* content = std::getenv("PATHWELL_CONTENT");
    return std::filesystem::path(content && *content ? content : PATHWELL_BUILD_CONTENT_DIR);
}

// The sample scene loaded into `world` at the reference screen size.
void LoadSample(Engine::World& world) {
    Engine::Application::SetScreenSize(1080, 1920);
    Engine::Resources::SetContentRoot(ContentFolder());
    Engine::Camera::Register(Engine::ComponentRegistry::Instance());
    Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
    const Engine::Json* scene = Engine::Resources::LoadJson("scenes/UiSample.json");
    if (!scene || !Engine::SceneLoader::LoadScene(world, *scene, "scenes/UiSample.json")) std::abort();
}

std::vector<Engine::Text*> GridLabels(Engine::World& world) {
    std::vector<Engine::Text*> labels;
    for (int i = 1; i <= 40; ++i) {
        Engine::GameObject* button = world.Find("Level" + std::to_string(i));
        if (!button) std::abort();
        labels.push_back(button->FindChild("Label")->GetComponent<Engine::Text>());
    }
    return labels;
}

void BM_GridLayoutWithLabelRebuild(benchmark::State& state) {
    Engine::World world;
    LoadSample(world);
    std::vector<Engine::Text*> labels = GridLabels(world);
    Engine::UiLayout layout;
    layout.Run(world, {1080, 1920});
    for (auto _ : state) {
        for (Engine::Text* label : labels) label->SetVerticesDirty();
        layout.Run(world, {1080, 1920});
        benchmark::DoNotOptimize(labels.front()->Mesh().vertices.data());
    }
}
BENCHMARK(BM_GridLayoutWithLabelRebuild)->Unit(benchmark::kMicrosecond);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    auto renderer = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache textures{*renderer};
    Engine::World world;
    Engine::FrameDrawer frame{world, *renderer, textures};
    Engine::CanvasDrawer drawer{world, frame, *renderer};
    LoadSample(world);
    auto uiFrame = [&] {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        drawer.System().BeginFrame();
        drawer.Draw(*renderer, textures);
    };
    for (int i = 0; i < 10; ++i) uiFrame();  // warm-up: textures, glyphs, buffers
    uint64_t uiAllocations = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = Bench::AllocationCount();
        uiFrame();
        uiAllocations += Bench::AllocationCount() - before;
        ++frames;
    }
    // For comparison: a whole world frame (the core's frame loop, the sprite pass and the UI).
    const uint64_t before = Bench::AllocationCount();
    Engine::Time::BeginFrame(1.0f / 60.0f);
    world.Step(true);
    state.counters["ui_allocations_per_frame"] = static_cast<double>(uiAllocations) / static_cast<double>(frames);
    state.counters["world_step_allocations"] = static_cast<double>(Bench::AllocationCount() - before);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// The UI's own work for a frame without the software rasteriser: layout, events and the draw
// list written into a recording renderer.
void BM_SteadyFrameRecorded(benchmark::State& state) {
    auto renderer = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache textures{*renderer};
    Engine::World world;
    Engine::FrameDrawer frame{world, *renderer, textures};
    Engine::CanvasDrawer drawer{world, frame, *renderer};
    Engine::RecordingRenderer recording{*renderer};
    LoadSample(world);
    for (auto _ : state) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        recording.BeginFrame({0, 0, 0, 1});
        drawer.System().BeginFrame();
        drawer.Draw(recording, textures);
    }
}
BENCHMARK(BM_SteadyFrameRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
