// Answers the back operation in a scene that lives on its own and has no panels of its own (the
// end-game screen) by loading the scene one step up. The back key and any back button run the
// same operation. A level scene has none: there the back operation pauses and resumes the game
// through the level's overlay panels.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <string>

class BackToScene : public Engine::Component {
    ENGINE_COMPONENT(BackToScene)
public:
    std::string sceneName = "SelectLevel";  // set in the scene

    // Loads sceneName.
    void OnBack();

    // Listens to the back operation of the screen-state machine while active.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::SubscriptionId _backSubscription = 0;
};
