// A component that records every lifecycle call it gets into a shared journal, so tests can
// check the order in which the world calls hooks across objects.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <string>
#include <vector>

namespace CoreTest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    explicit Probe(std::string name = "probe") : label(std::move(name)) {}

    std::string label;
    int counter = 0;
    float speed = 0.0f;
    Engine::Ref<Engine::GameObject> target;
    Engine::SpriteRef sprite;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    static void Register() {
        Engine::ComponentRegistry::Instance().Register<Probe>([](auto& t) {
            t.Field("label", &Probe::label)
                .Field("counter", &Probe::counter)
                .Field("speed", &Probe::speed)
                .Field("target", &Probe::target)
                .Field("sprite", &Probe::sprite);
        });
    }

private:
    void Record(const char* hook) { Journal().push_back(label + "." + hook); }
};

}  // namespace CoreTest
