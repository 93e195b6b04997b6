// The start buttons of the home panel: continue the saved game, start a new one, and any
// others beside them. They are coloured by whether a saved game exists (the one to press in the
// highlight colour, the other greyed; continue only shows with a save) and revealed one after
// another in real time, so the reveal runs on even while the game's time stands still.
#pragma once

#include "platform/base/Math.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <string>

namespace UITemplate {

class StartButtonsController : public Engine::Component {
    ENGINE_COMPONENT(StartButtonsController)
public:
    // Seconds (real time) between one button's reveal and the next.
    static constexpr double REVEAL_STEP_SECONDS = 0.2;

    // Set in the scene: the two buttons (each with a UI Button) and the two colours.
    Engine::Ref<Engine::GameObject> _continueButton;
    Engine::Ref<Engine::GameObject> _newGameButton;
    Engine::Color _greenColor{0.3f, 0.8f, 0.4f, 1.0f};
    Engine::Color _grayColor{0.6f, 0.6f, 0.6f, 1.0f};

    // Makes continue set the profile's FromSave, and new game clear it.
    void Awake() override;

    // Stops a reveal under way and fires "hide" on the animators of this object and its active
    // children.
    void HideButton();
    // Shows continue only with a saved game, colours both, then reveals them (ShowButton).
    void PlayAnimation();
    // Reveals the buttons with the trigger "show".
    void ShowButton();
    // Waits about one frame, then fires `trigger` on each animator of this object and its
    // active children in hierarchy order, REVEAL_STEP_SECONDS apart.
    Engine::Routine ShowButtons(std::string trigger);

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Sets the colour of the first UI image of `button` to `color`, keeping the image's alpha.
    static void Paint(Engine::GameObject* button, Engine::Color color);
};

}  // namespace UITemplate
