// Panel animations: a trigger and the wait for its state's end.
#include "ui_state/PanelAnimation.h"

#include "platform/anim/Animator.h"

#include <functional>

namespace UITemplate {

bool HasPanelAnimator(const Engine::GameObject& panel) { return panel.GetComponent<Engine::Animator>() != nullptr; }

Engine::Routine PlayPanelAnimation(Engine::Ref<Engine::GameObject> panel, std::string trigger) {
    Engine::GameObject* live = panel.Get();
    Engine::Animator* animator = live ? live->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) co_return;
    // A panel that stayed up beneath another (the settings under the language list) has played
    // this state to its end already: playing it again would blink it out and in.
    if (live->ActiveInHierarchy() && animator->IsInState(trigger) &&
        animator->GetCurrentStateInfo(0).normalizedTime > 1.0f) {
        co_return;
    }
    animator->SetTrigger(trigger);
    const Engine::Ref<Engine::Animator> playing(animator);
    co_await Engine::NextFrame();
    // A change made after this frame's animation step (the back key is read late in the frame)
    // reaches the animator only in the next one: until then it still reports the state it is
    // leaving, a show long ended.
    std::function<bool()> triggerTaken = [playing, trigger] {
        const Engine::Animator* still = playing.Get();
        return !still || !still->IsActiveAndEnabled() || !still->HasTrigger(trigger);
    };
    co_await Engine::WaitUntil(std::move(triggerTaken));
    co_await Engine::WaitUntil([playing] {
        const Engine::Animator* still = playing.Get();
        return !still || still->GetCurrentStateInfo(0).normalizedTime > 1.0f;
    });
}

}  // namespace UITemplate
