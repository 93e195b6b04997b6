// Panel animations: a trigger and the wait for its state's end.
#include "platform/anim/PanelAnimation.h"

#include "platform/anim/Animator.h"

#include <functional>

namespace Engine {

bool HasPanelAnimator(const GameObject& panel) { return panel.GetComponent<Animator>() != nullptr; }

Routine PlayPanelAnimation(Ref<GameObject> panel, std::string trigger) {
    GameObject* live = panel.Get();
    Animator* animator = live ? live->GetComponent<Animator>() : nullptr;
    if (!animator) co_return;
    // A panel that stayed up beneath another (the settings under the language list) has played
    // this state to its end already: playing it again would blink it out and in.
    if (live->ActiveInHierarchy() && animator->IsInState(trigger) &&
        animator->GetCurrentStateInfo(0).normalizedTime > 1.0f) {
        co_return;
    }
    animator->SetTrigger(trigger);
    const Ref<Animator> playing(animator);
    co_await NextFrame();
    // A change made after this frame's animation step (the back key is read late in the frame)
    // reaches the animator only in the next one: until then it still reports the state it is
    // leaving, a show long ended.
    std::function<bool()> triggerTaken = [playing, trigger] {
        const Animator* still = playing.Get();
        return !still || !still->IsActiveAndEnabled() || !still->HasTrigger(trigger);
    };
    co_await WaitUntil(std::move(triggerTaken));
    co_await WaitUntil([playing] {
        const Animator* still = playing.Get();
        return !still || still->GetCurrentStateInfo(0).normalizedTime > 1.0f;
    });
}

}  // namespace Engine
