// Panel animations: a trigger and the wait for its state's end.
#include "platform/anim/PanelAnimation.h"

#include "platform/anim/Animator.h"

namespace Engine {

bool HasPanelAnimator(const GameObject& panel) { return panel.GetComponent<Animator>() != nullptr; }

Routine PlayPanelAnimation(Ref<GameObject> panel, std::string trigger) {
    GameObject* live = panel.Get();
    Animator* animator = live ? live->GetComponent<Animator>() : nullptr;
    if (!animator) co_return;
    animator->SetTrigger(trigger);
    const Ref<Animator> playing(animator);
    co_await NextFrame();
    co_await WaitUntil([playing] {
        const Animator* still = playing.Get();
        return !still || still->GetCurrentStateInfo(0).normalizedTime > 1.0f;
    });
}

}  // namespace Engine
