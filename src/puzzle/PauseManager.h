// The buttons of the pause panel: continue, restart and skip raise their actions on the screen
// action bus (GameEvents); the home button loads the home scene through the puzzle controller.
// Skipping costs the skip price (LevelSkip): each time the panel opens, the skip button shows
// that price and can be pressed only while the player's balance covers it. Resuming itself is
// the state change to GamePlay, bound to the continue button in the panel's file.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace UITemplate {

class PauseManager : public Engine::Component {
    ENGINE_COMPONENT(PauseManager)
public:
    // Set in the scene.
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Button> _homeButton;    // loads the home scene, even at time scale 0
    Engine::Ref<Engine::Text> _skipPriceText;  // shows the skip price (may be empty)

    // The buttons' actions: each raises the GameEvents action of its name.
    void Continue();
    void Restart();
    void Skip();

    // Gives the home button its click action.
    void Awake() override;
    // Shows the price and makes the skip button pressable only when the coins cover it.
    void OnEnable() override;
    void OnDestroy() override;

    // Registers the type with its three fields and the methods Continue, Restart and Skip.
    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::SubscriptionId _homeListener = 0;
};

}  // namespace UITemplate
