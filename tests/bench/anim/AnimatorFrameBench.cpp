// Cost of one world frame with 100 animators, each looping a clip of two curves (scale and
// height) on its own object: the animation phase's sampling, binding lookups and bookkeeping.
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<Engine::AnimatorController> BobbingController() {
    auto clip = std::make_shared<Engine::AnimationClip>("bob");
    clip->SetCurve(
        "", "Transform", "localScale.x",
        Engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    clip->SetCurve(
        "", "Transform", "localPosition.y",
        Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.3f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}));
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "bench";
    controller->states = {{"bob", clip, true, 1.0f, ""}};
    return controller;
}

void OneFrameOfAHundredAnimators(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::World world;
    const auto controller = BobbingController();
    for (int i = 0; i < 100; ++i) {
        world.CreateObject("animated " + std::to_string(i)).AddComponent<Engine::Animator>()->SetController(controller);
    }
    for (auto _ : state) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(OneFrameOfAHundredAnimators);

}  // namespace
