// Answers the back operation in a scene that lives on its own (a level, the end-game screen) by
// loading the scene one step up: the level grid for a level, the pack grid after a finished
// pack. When the back operation opened the pause panel instead (state Pause), that panel owns it
// and nothing happens here. The back key and any back button run the same operation.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <string>

class BackToScene : public Engine::Component {
    ENGINE_COMPONENT(BackToScene)
public:
    std::string sceneName = "SelectLevel";  // set in the scene

    // Loads sceneName, unless the screen state is Pause.
    void OnBack();

    // Listens to the back operation of the screen-state machine while active.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::SubscriptionId _backSubscription = 0;
};
