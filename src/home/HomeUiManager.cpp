// The intro's steps, the wait for the cloud copy, and the replay on taps.
#include "home/HomeUiManager.h"

#include "home/GhostAnimatorController.h"
#include "home/StartButtonsController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "profile/ConsentScreen.h"
#include "social/GooglePlayMessage.h"
#include "social/SocialFunctions.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

namespace UITemplate {
namespace {

// A copy of the saved game may still be on its way: the player lets the game service in and
// its answer has not come yet.
bool CloudCopyMayArrive() { return !SocialFunctions::SaveLoaded && GooglePlayMessage::GooglePlayMessageAllowed(); }

}  // namespace

void HomeUiManager::SetupGhost() {
    if (GhostAnimatorController* ghost = _ghostAnimator.Get()) ghost->SetupGhost();
    _blockAnimation = true;
    if (StartButtonsController* buttons = _startButtonsController.Get()) buttons->HideButton();
}

void HomeUiManager::PlayGhost() {
    if (QuestionUp()) {
        StartCoroutine(PlayGhostOnceAnswered());
    } else if (GhostAnimatorController* ghost = _ghostAnimator.Get()) {
        ghost->Play();
    }
}

bool HomeUiManager::QuestionUp() const { return GetWorld().FindObjectOfType<ConsentScreen>() != nullptr; }

// The first start asks about personalised ads over home: the mascot waits in the middle behind
// the question and flies in once it has been answered and has gone, so the player sees it.
Engine::Routine HomeUiManager::PlayGhostOnceAnswered() {
    co_await Engine::WaitUntil([this] { return !QuestionUp(); });
    if (GhostAnimatorController* ghost = _ghostAnimator.Get()) ghost->Play();
}

void HomeUiManager::PlayButtonsAnimation() { StartCoroutine(WaitForSaveThenShowButtons()); }

void HomeUiManager::UnlockAnimation() { _blockAnimation = false; }

void HomeUiManager::PlayAnimationAgain() {
    if (!_blockAnimation) ++_clicks;
    if (_clicks <= TAPS_BEFORE_REPLAY) return;
    _clicks = 0;
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(INTRO_TRIGGER);
}

void HomeUiManager::OnPointerClick(const Engine::PointerEventData&) { PlayAnimationAgain(); }

// The waiting mascot is only made when there is something to wait for: made and removed in
// one frame it would never be seen, but its removal would release the block on state changes
// that the panel's own intro still holds.
Engine::Routine HomeUiManager::WaitForSaveThenShowButtons() {
    if (_blockAnimation && CloudCopyMayArrive()) {
        Engine::Ref<Engine::GameObject> loader =
            Engine::SceneLoader::InstantiateResource(GetWorld(), RocketGhostController::RESOURCE_NAME, &Owner());
        Engine::Ref<RocketGhostController> waiting = loader ? loader->GetComponent<RocketGhostController>() : nullptr;
        while (waiting && CloudCopyMayArrive() && !waiting->TimeOut()) {
            co_await Engine::NextFrame();
            // The panel's own transition lets go of the block when its animation ends, after the
            // waiting mascot took it in this frame: taken again here, no tap slips through. Its
            // removal gives it back.
            if (waiting) GameManager::SetBlockChangeGameState(true);
        }
        if (Engine::GameObject* mascot = loader.Get()) {
            mascot->SetActive(false);
            GetWorld().Destroy(*mascot);
        }
    }
    if (QuestionUp()) {
        // The mascot waits behind the question: the buttons follow it once it sets off.
        co_await Engine::WaitUntil([this] { return !QuestionUp(); });
        co_await Engine::WaitRealSeconds(BUTTONS_AFTER_FLIGHT_SECONDS);
    }
    if (StartButtonsController* buttons = _startButtonsController.Get()) buttons->PlayAnimation();
}

void HomeUiManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<HomeUiManager>([](auto& t) {
        t.Field("_ghostAnimator", &HomeUiManager::_ghostAnimator)
            .Field("_startButtonsController", &HomeUiManager::_startButtonsController)
            .Method("SetupGhost", &HomeUiManager::SetupGhost)
            .Method("PlayGhost", &HomeUiManager::PlayGhost)
            .Method("PlayButtonsAnimation", &HomeUiManager::PlayButtonsAnimation)
            .Method("UnlockAnimation", &HomeUiManager::UnlockAnimation)
            .Method("PlayAnimationAgain", &HomeUiManager::PlayAnimationAgain);
    });
}

}  // namespace UITemplate
