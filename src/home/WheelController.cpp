// The wheel's automatic opening and the home screen's wheel button.
#include "home/WheelController.h"

#include "platform/base/ResetHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "profile/ConsentScreen.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"
#include "platform/core/FrameWake.h"

namespace UITemplate {
namespace {

const bool registered = Engine::ResetHooks::Add("wheel shown", [] { WheelController::Reset(); });

}  // namespace

void WheelController::Update() {
    const bool spinDue = Scores::Instance().CanSpin();
    if (Engine::GameObject* button = _wheelButton.Get(); button && button->ActiveSelf() != spinDue) {
        button->SetActive(spinDue);
    }
    if (!spinDue || !MayOpenNow()) return;
    _prepareTime += Engine::Time::DeltaTime();
    // A change refused while a transition or the waiting mascot holds the block is tried again
    // next frame.
    if (_prepareTime > _wheelShowTime) GameManager::SetGameState(GameState::Wheel);
    Engine::FrameWake::AfterSeconds(_wheelShowTime - _prepareTime);  // the still home screen wakes to open it
}

// Only over home itself, with the consent question answered: a player on the settings, the
// rating question, the leaderboards or the sign-in prompt is not pulled away from it.
bool WheelController::MayOpenNow() const {
    return !AlreadyShowed && GameManager::GameState() == GameState::Home && ConsentScreen::Answered();
}

void WheelController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WheelController>([](auto& type) {
        type.Field("_wheelShowTime", &WheelController::_wheelShowTime)
            .Field("_wheelButton", &WheelController::_wheelButton);
    });
}

}  // namespace UITemplate
