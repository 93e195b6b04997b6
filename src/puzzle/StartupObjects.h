// Makes the game's long-lived objects (the puzzle controller, the screen-state machine, the
// language manager, the clip holder, the sound and music players) from their object templates
// when none live yet: in the start-up scene, and in a scene opened directly (a test, a
// screenshot, `--scene`), which then works as if the game had started normally. The puzzle
// controller stands for the whole set: once it lives, nothing is made again.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <vector>

class StartupObjects : public Engine::Component {
    ENGINE_COMPONENT(StartupObjects)
public:
    // Set in the scene: the templates of the long-lived objects, in the order they are made.
    std::vector<Engine::PrefabRef> prefabs;

    // Instantiates every template as a root kept across scene loads, when no puzzle controller lives.
    void Awake() override;

    static void Register(Engine::ComponentRegistry& registry);
};
