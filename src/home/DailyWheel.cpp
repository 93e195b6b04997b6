// The daily wheel screen: opening, the spin, and the prize.
#include "home/DailyWheel.h"

#include "audio/SoundManager.h"
#include "home/WheelController.h"
#include "home/WheelGeometry.h"
#include "platform/anim/Tween.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "profile/LocalClock.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

#include <cmath>
#include <numbers>
#include <string>

namespace UITemplate {
namespace {

constexpr float MONEY_VOLUME = 0.6f;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Prefers a Text on the label itself over one on a child; the result is null when neither exists,
// so callers must check it.
Engine::Text* LabelText(Engine::GameObject& label) {
    if (Engine::Text* text = label.GetComponent<Engine::Text>()) return text;
    return label.GetComponentInChildren<Engine::Text>(true);
}

// Moves `label` to `degrees` from the wheel's centre at `radius`, reading outwards.
void PlaceOnWheel(Engine::GameObject& label, float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Angles run counter-clockwise from the x axis: 90 degrees at radius 250 gives about (0, 250).
    const Engine::Vec2 at{radius * std::cos(radians), radius * std::sin(radians)};
    if (Engine::RectTransform* rect = label.GetRectTransform()) rect->anchoredPosition = at;
    Engine::Transform& transform = label.GetTransform();
    // Only x and y move; the label keeps its own depth.
    transform.SetLocalPosition({at.x, at.y, transform.LocalPosition().z});
    // A label exactly at the pointer's angle gets rotation 0, so a prize reads upright when the
    // wheel has brought it under the pointer.
    transform.SetLocalEulerAngles({0.0f, 0.0f, degrees - WheelGeometry::POINTER_DEGREES});
}

}  // namespace

void DailyWheel::Awake() { PlaceLabels(); }

void DailyWheel::PlaceLabels() {
    const int count = static_cast<int>(rewardAmount.size());
    // A mismatch is only logged. With 8 prizes and 6 labels the first six are still placed, at the
    // angles of an eight-sector wheel, and empty references are skipped.
    if (static_cast<int>(_prizeLabels.size()) != count) {
        Engine::Log::Write("DailyWheel: " + std::to_string(_prizeLabels.size()) + " prize labels for " +
                           std::to_string(count) + " prizes");
    }
    for (int i = 0; i < count && i < static_cast<int>(_prizeLabels.size()); ++i) {
        Engine::GameObject* label = _prizeLabels[static_cast<size_t>(i)].Get();
        if (!label) continue;
        PlaceOnWheel(*label, WheelGeometry::PrizeDegrees(i, count), _labelRadius);
        if (Engine::Text* text = LabelText(*label)) text->text = std::to_string(rewardAmount[static_cast<size_t>(i)]);
    }
}

void DailyWheel::OnEnable() {
    if (Engine::ParticleSystem* particles = rewardParticle.Get()) particles->SetEmissionEnabled(false);
    WheelController::AlreadyShowed = true;
    // Whether a spin is due is asked afresh each time the screen opens, so the buttons follow the
    // profile's current state.
    ShowIdleButtons(Scores::Instance().CanSpin());
}

void DailyWheel::ShowIdleButtons(bool spinDue) {
    SetActive(_spinButton, spinDue);
    SetActive(_closeButton, true);
    SetActive(_nextSpinNote, !spinDue);
}

void DailyWheel::Update() {
    if (Spinning()) GameManager::SetBlockChangeGameState(true);
}

void DailyWheel::OnSpinBtn() {
    GameScores& profile = Scores::Instance();
    // A second press during a spin ends here, before it could draw another prize or restart the
    // turn.
    if (Spinning() || !profile.CanSpin()) return;
    const int count = static_cast<int>(rewardAmount.size());
    Engine::GameObject* wheel = spinWheel.Get();
    // Checked before anything is changed, so a wheel that cannot turn does not use up the day's
    // spin.
    if (count == 0 || !wheel) {
        Engine::Log::Write("DailyWheel: no prizes or no wheel to spin");
        return;
    }
    SetActive(_spinButton, false);
    SetActive(_closeButton, false);
    GameManager::SetBlockChangeGameState(true);
    // The spin counts as used when it starts, not when it ends; leaving halfway therefore pays the
    // prize but leaves no second spin.
    profile.SetLastSpin(LocalClock::Now());

    // The upper bound is exclusive, so 8 prizes give an index from 0 to 7. The result is fixed
    // here; the animation only leads to it.
    const int index = Engine::Random::Global().Range(0, count);
    // From here Spinning() is true. The index stays valid only while rewardAmount keeps its length
    // until the prize is credited.
    _prize = index;
    _lastPrizeIndex = index;
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    Engine::Transform& transform = wheel->GetTransform();
    // The turn is worked out from the wheel's present angle, as nothing here sets it back to zero
    // after an earlier spin.
    const float turn = WheelGeometry::SpinTurn(transform.LocalEulerAngles().z, index, count);
    // The tween belongs to this component, which lets OnDisable stop it through StopTweens before
    // FinishSpin is called.
    Engine::TweenRotation(*this, transform, turn, _spinTime, [this] { FinishSpin(); });
}

void DailyWheel::FinishSpin() {
    SoundManager::StopSoundLooping();
    // Read before CreditPrize, which empties _prize; the burst below still needs the amount.
    const int amount = rewardAmount[static_cast<size_t>(*_prize)];
    CreditPrize();
    if (Engine::ParticleSystem* particles = rewardParticle.Get()) {
        particles->SetEmissionEnabled(true);
        particles->Emit(amount);
    }
    SoundManager::Play(SoundType::Money, MONEY_VOLUME, false);
    // Released only after the prize is credited: while Spinning() is true, Update would set the
    // block again on the next frame.
    GameManager::SetBlockChangeGameState(false);
    SetActive(_closeButton, true);
    SetActive(_nextSpinNote, true);
}

bool DailyWheel::CreditPrize() {
    if (!_prize) return false;
    GameScores& profile = Scores::Instance();
    profile.SetCoin(profile.Coin() + rewardAmount[static_cast<size_t>(*_prize)]);
    // Emptying _prize is what makes the credit happen once: 120 coins and a prize of 50 give 170,
    // and a second call returns false and adds nothing. It also ends Spinning().
    _prize.reset();
    return true;
}

void DailyWheel::OnDisable() {
    if (!Spinning()) return;
    // The tween goes first, since FinishSpin reads _prize unchecked and CreditPrize is about to
    // empty it.
    Engine::StopTweens(*this);
    SoundManager::StopSoundLooping();
    CreditPrize();
    GameManager::SetBlockChangeGameState(false);
}

// The pending and last prize indices are not registered; they are run-time state that starts empty
// in each new component.
void DailyWheel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DailyWheel>([](auto& type) {
        type.Field("spinWheel", &DailyWheel::spinWheel)
            .Field("rewardParticle", &DailyWheel::rewardParticle)
            .Field("rewardAmount", &DailyWheel::rewardAmount)
            .Field("_spinTime", &DailyWheel::_spinTime)
            .Field("_spinButton", &DailyWheel::_spinButton)
            .Field("_closeButton", &DailyWheel::_closeButton)
            .Field("_prizeLabels", &DailyWheel::_prizeLabels)
            .Field("_labelRadius", &DailyWheel::_labelRadius)
            .Field("_nextSpinNote", &DailyWheel::_nextSpinNote)
            .Method("OnSpinBtn", &DailyWheel::OnSpinBtn);
    });
}

}  // namespace UITemplate
