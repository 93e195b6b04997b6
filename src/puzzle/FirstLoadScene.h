// The start-up scene's one job: once the long-lived objects next to it have woken, it loads the
// first screen ("HomeScene" unless the scene sets another).
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <string>

class FirstLoadScene : public Engine::Component {
    ENGINE_COMPONENT(FirstLoadScene)
public:
    std::string sceneName = "HomeScene";  // set in the scene

    // Asks for sceneName to replace the start-up scene at the end of the first frame.
    void Start() override;

    static void Register(Engine::ComponentRegistry& registry);
};
