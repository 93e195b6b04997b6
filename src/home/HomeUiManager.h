// The home panel's intro: the events of the panel's "firstShow" animation call its steps (set
// the mascot up and hide the start buttons, let the mascot fly, show the buttons, end the
// intro). The buttons wait behind the waiting mascot while a copy of the saved game may still
// come from the game service, until it arrives or the mascot times out. Five taps on the
// panel outside the intro play it again.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace UITemplate {

class GhostAnimatorController;
class StartButtonsController;

class HomeUiManager : public Engine::Component, public Engine::PointerHandler {
    ENGINE_COMPONENT(HomeUiManager)
public:
    // Taps beyond this many (outside the intro) replay it.
    static constexpr int TAPS_BEFORE_REPLAY = 4;
    // The trigger of the panel's Animator that plays the intro.
    static constexpr const char* INTRO_TRIGGER = "firstShow";
    // Seconds of real time from the mascot setting off to the buttons popping in, as the intro
    // times them; kept when the consent question held the mascot back.
    static constexpr float BUTTONS_AFTER_FLIGHT_SECONDS = 1.4f;

    // Set in the scene: the mascot and the start buttons on the panel.
    Engine::Ref<GhostAnimatorController> _ghostAnimator;
    Engine::Ref<StartButtonsController> _startButtonsController;

    // True while the intro runs; taps are not counted then.
    bool _blockAnimation = false;
    // Taps counted towards a replay.
    int _clicks = 0;

    // Starts the mascot's set-up afresh, marks the intro running and hides the start buttons.
    void SetupGhost();
    // Asks the mascot to fly; while the consent question is up, once it has gone.
    void PlayGhost();
    // Shows the start buttons: at once outside the intro, otherwise once the cloud copy of the
    // saved game is in (or cannot come, or the waiting mascot timed out).
    void PlayButtonsAnimation();
    // Marks the intro over.
    void UnlockAnimation();
    // Counts a tap; every fifth one counted replays the intro.
    void PlayAnimationAgain();

    // Home left with a replay cut off: the intro is over, so taps count again when it is back.
    void OnDisable() override { _blockAnimation = false; }

    uint32_t HandledPointerEvents() const override { return Engine::PointerEvents::CLICK; }
    void OnPointerClick(const Engine::PointerEventData& data) override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine WaitForSaveThenShowButtons();
    // Whether a consent question stands over home.
    bool QuestionUp() const;
    Engine::Routine PlayGhostOnceAnswered();
};

}  // namespace UITemplate
