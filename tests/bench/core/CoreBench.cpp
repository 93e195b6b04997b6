// The object model's costs: one frame of a scene with 1,000 objects of which 500 carry a
// component that updates, and instantiating a prefab of 100 objects.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

namespace {

// The updating half of the measured scene: each Update reads the local angles, adds to z and
// writes them back. At 90 degrees a second and 1/60 s a frame that is 1.5 degrees.
class Spinner : public Engine::Component {
    ENGINE_COMPONENT(Spinner)
public:
    float speed = 90.0f;
    void Update() override {
        Engine::Transform& t = GetTransform();
        Engine::Vec3 euler = t.LocalEulerRaw();
        euler.z += speed * Engine::Time::DeltaTime();
        t.SetLocalEulerAngles(euler);
    }
};

// Overrides no Update, so these objects add to the scene's size without work of their own.
class Idle : public Engine::Component {
    ENGINE_COMPONENT(Idle)
};

// The prefab names its component and field as text, so both must be registered before it is
// instantiated. The frame benchmark adds components by type and does not call this.
void RegisterTypes() {
    Engine::ComponentRegistry::Instance().Register<Spinner>([](auto& t) { t.Field("speed", &Spinner::speed); });
    Engine::ComponentRegistry::Instance().Register<Idle>();
}

void FrameOfAThousandObjects(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::World world;
    // 100 groups of one root and nine children make 1,000 objects; five children in each group
    // spin, which gives 500 spinners and 400 idle ones.
    for (int group = 0; group < 100; ++group) {
        Engine::GameObject& root = world.CreateObject("group");
        for (int i = 0; i < 9; ++i) {
            Engine::GameObject& child = world.CreateObject("child", &root);
            if (i < 5) child.AddComponent<Spinner>();
            else child.AddComponent<Idle>();
        }
    }
    for (auto _ : state) {
        // The clock moves before the step, because Spinner reads the frame's delta time in Update.
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
    }
}
BENCHMARK(FrameOfAThousandObjects)->Unit(benchmark::kMicrosecond);

Engine::Json HundredObjectPrefab() {
    Engine::Json children = Engine::Json::array();
    // 99 parts and the root make the 100 objects. Each part carries a speed of 45, so setting a
    // field from the prefab is part of the measured cost.
    for (int i = 0; i < 99; ++i) {
        children.push_back({{"name", "part" + std::to_string(i)},
                            {"transform", {{"position", {i * 0.1, 0, 0}}}},
                            {"components", Engine::Json::array({{{"component", "Spinner"}, {"speed", 45}}})}});
    }
    return {{"format", 1}, {"object", {{"name", "root"}, {"children", children}}}};
}

void InstantiateHundredObjectPrefab(benchmark::State& state) {
    RegisterTypes();
    Engine::World world;
    const Engine::Json prefab = HundredObjectPrefab();
    for (auto _ : state) {
        Engine::GameObject* made = Engine::SceneLoader::Instantiate(world, prefab, "bench", nullptr);
        state.PauseTiming();
        // Destroyed untimed in every round, so the world does not grow and only the instantiation
        // is measured.
        world.DestroyImmediate(*made);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateHundredObjectPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace
