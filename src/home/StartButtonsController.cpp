// Colouring and the staggered reveal of the start buttons.
#include "home/StartButtonsController.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "profile/Scores.h"

#include <vector>

namespace UITemplate {

// Clicks on the two buttons record in Scores whether play goes on from the save. PlayAnimation
// reads whether a save exists, sets visibility and colours by it, and starts a coroutine that
// triggers the animators in turn. HideButton stops that coroutine before it fires its own trigger.
void StartButtonsController::Awake() {
    auto chooseSave = [](Engine::GameObject* object, bool fromSave) {
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        // The flag is captured by value because the listener runs long after chooseSave has
        // returned.
        if (button) button->onClick.AddListener([fromSave] { Scores::Instance().FromSave = fromSave; });
    };
    chooseSave(_continueButton.Get(), true);
    chooseSave(_newGameButton.Get(), false);
}

// A reveal still under way would bring the buttons back in the middle of a new intro: it stops.
void StartButtonsController::HideButton() {
    StopAllCoroutines();
    for (Engine::Animator* animator : Owner().GetComponentsInChildren<Engine::Animator>()) animator->SetTrigger("hide");
}

void StartButtonsController::PlayAnimation() {
    const bool hasSave = Scores::HasSave();
    // This comes before ShowButton because the reveal gathers active children only: a continue
    // button switched off here takes no step in it.
    if (Engine::GameObject* button = _continueButton.Get()) button->SetActive(hasSave);
    Paint(_newGameButton.Get(), hasSave ? _grayColor : _greenColor);
    Paint(_continueButton.Get(), hasSave ? _greenColor : _grayColor);
    ShowButton();
}

void StartButtonsController::ShowButton() { StartCoroutine(ShowButtons("show")); }

void StartButtonsController::Paint(Engine::GameObject* button, Engine::Color color) {
    // Inactive children are searched too, since without a save continue is already switched off
    // when it is painted.
    Engine::UiImage* image = button ? button->GetComponentInChildren<Engine::UiImage>(true) : nullptr;
    if (image) image->color = color.WithAlpha(image->color.a);
}

// The trigger is taken by value: the caller's temporary string is gone once the coroutine first
// suspends.
Engine::Routine StartButtonsController::ShowButtons(std::string trigger) {
    co_await Engine::WaitRealSeconds(Engine::Time::UnscaledDeltaTime());
    // Refs are kept, not raw pointers, because an animator can be destroyed during the waits. One
    // that has gone is skipped but still uses up its step, so the third fires about 0.4 s after
    // the first either way.
    std::vector<Engine::Ref<Engine::Animator>> animators;
    for (Engine::Animator* animator : Owner().GetComponentsInChildren<Engine::Animator>()) animators.emplace_back(animator);
    for (const Engine::Ref<Engine::Animator>& animator : animators) {
        if (Engine::Animator* live = animator.Get()) live->SetTrigger(trigger);
        co_await Engine::WaitRealSeconds(REVEAL_STEP_SECONDS);
    }
}

void StartButtonsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StartButtonsController>([](auto& t) {
        t.Field("_continueButton", &StartButtonsController::_continueButton)
            .Field("_newGameButton", &StartButtonsController::_newGameButton)
            .Field("_greenColor", &StartButtonsController::_greenColor)
            .Field("_grayColor", &StartButtonsController::_grayColor)
            .Method("HideButton", &StartButtonsController::HideButton)
            .Method("PlayAnimation", &StartButtonsController::PlayAnimation)
            .Method("ShowButton", &StartButtonsController::ShowButton);
    });
}

}  // namespace UITemplate
