/*
 * Draws the profile's star level and progress, then follows its two change events while enabled. A
 * level event rewrites the number at once; a progress event starts a coroutine that moves the
 * gauges frame by frame through SweptValue. OnEnable and OnDisable pair the subscriptions on the
 * same profile pointer.
 */
#include "profile/RankDisplayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/Scores.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace UITemplate {

float RankDisplayer::SweptValue(float from, float to, float t) {
    if (from <= to) return from + (to - from) * t;
    // The end is returned exactly: for `to` = 0, rounding could leave the sum below just under 1
    // and the gauge full.
    if (t >= 1.0f) return to;
    // From 0.8 to 0.2 the gauge travels 0.4 in all: at t = 0.75 the sum is 1.1, and dropping the
    // whole part shows 0.1.
    const float value = from + (to + 1.0f - from) * t;
    return value - std::floor(value);
}

void RankDisplayer::GameManagerOnOnStarChanged(int /*lastValue*/, int newValue) { ShowLevel(newValue); }

void RankDisplayer::GameScoresOnOnCurrentStarChanged(float lastValue, float newValue) {
    StartCoroutine(UpdateValue(lastValue, newValue));
}

void RankDisplayer::UpdateAllFills(float value) const {
    for (const Engine::Ref<Engine::UiImage>& gauge : _rankImages) {
        if (Engine::UiImage* image = gauge.Get()) image->fillAmount = value;
    }
}

void RankDisplayer::Awake() { _rankText = Owner().GetComponentInChildren<Engine::Text>(); }

void RankDisplayer::OnEnable() {
    _profile = &Scores::Instance();
    // Events report only changes, so the present values are drawn first.
    ShowLevel(_profile->StarLevel());
    UpdateAllFills(_profile->StarLevelProgress());
    _levelSubscription = _profile->OnStarChanged.Subscribe([this](int last, int now) { GameManagerOnOnStarChanged(last, now); });
    _progressSubscription =
        _profile->OnCurrentStarChanged.Subscribe([this](float last, float now) { GameScoresOnOnCurrentStarChanged(last, now); });
}

void RankDisplayer::OnDisable() {
    // The pointer is null unless OnEnable ran, so a second call does nothing.
    if (_profile) {
        _profile->OnStarChanged.Unsubscribe(_levelSubscription);
        _profile->OnCurrentStarChanged.Unsubscribe(_progressSubscription);
    }
    _profile = nullptr;
    _levelSubscription = _progressSubscription = 0;
}

Engine::Routine RankDisplayer::UpdateValue(float lastProgress, float newProgress) {
    UpdateAllFills(lastProgress);
    float elapsed = 0.0f;
    do {
        elapsed += Engine::Time::UnscaledDeltaTime();
        // The clamp makes the last step land on `newProgress` even when a long frame overshoots
        // the sweep time.
        UpdateAllFills(SweptValue(lastProgress, newProgress, std::clamp(elapsed / SWEEP_SECONDS, 0.0f, 1.0f)));
        co_await Engine::WaitRealSeconds(Engine::Time::UnscaledDeltaTime());
    } while (elapsed < SWEEP_SECONDS);
}

void RankDisplayer::ShowLevel(int level) const {
    if (Engine::Text* label = _rankText.Get()) label->text = std::to_string(level);
}

void RankDisplayer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RankDisplayer>([](auto& t) { t.Field("_rankImages", &RankDisplayer::_rankImages); });
}

}  // namespace UITemplate
