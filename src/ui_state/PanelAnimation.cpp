// Panel animations: a trigger and the wait for its state's end.
#include "ui_state/PanelAnimation.h"

#include "platform/anim/Animator.h"

namespace UITemplate {

bool HasPanelAnimator(const Engine::GameObject& panel) { return panel.GetComponent<Engine::Animator>() != nullptr; }

Engine::Routine PlayPanelAnimation(Engine::Ref<Engine::GameObject> panel, std::string trigger) {
    Engine::GameObject* live = panel.Get();
    Engine::Animator* animator = live ? live->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) co_return;
    animator->SetTrigger(trigger);
    const Engine::Ref<Engine::Animator> playing(animator);
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([playing] {
        const Engine::Animator* still = playing.Get();
        return !still || still->GetCurrentStateInfo(0).normalizedTime > 1.0f;
    });
}

}  // namespace UITemplate
