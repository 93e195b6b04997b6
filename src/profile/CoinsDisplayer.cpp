/*
 * Shows the coin balance and animates its changes. Enabling shows the current balance at once and
 * subscribes to the profile; each change then starts a coroutine that writes intermediate values
 * through Show until the count is over. Disabling unsubscribes from the same profile.
 */
#include "profile/CoinsDisplayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "profile/Scores.h"

#include <algorithm>
#include <string>

namespace UITemplate {

int CoinsDisplayer::CountedValue(int from, int to, float elapsed) {
    // The share is capped at 1 so a long frame cannot overshoot. From 100 to 103 at 0.5 seconds
    // gives 101.5, shown as 101.
    const float share = std::min(elapsed / COUNT_SECONDS, 1.0f);
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * share);
}

void CoinsDisplayer::GameManagerOnOnCoinChanged(int lastValue, int newValue) {
    StartCoroutine(UpdateCoins(lastValue, newValue));
}

void CoinsDisplayer::Awake() { _coinsText = Owner().GetComponent<Engine::Text>(); }

void CoinsDisplayer::OnEnable() {
    _profile = &Scores::Instance();
    Show(_profile->Coin());
    _subscription = _profile->OnCoinChanged.Subscribe([this](int last, int now) { GameManagerOnOnCoinChanged(last, now); });
}

void CoinsDisplayer::OnDisable() {
    // The pointer is null unless OnEnable has run, so a second disable does nothing.
    if (_profile) _profile->OnCoinChanged.Unsubscribe(_subscription);
    _profile = nullptr;
    _subscription = 0;
}

Engine::Routine CoinsDisplayer::UpdateCoins(int lastValue, int newValue) {
    Show(lastValue);
    float elapsed = 0.0f;
    do {
        elapsed += Engine::Time::UnscaledDeltaTime();
        Show(CountedValue(lastValue, newValue, elapsed));
        co_await Engine::WaitRealSeconds(Engine::Time::UnscaledDeltaTime());
    } while (elapsed < COUNT_SECONDS);
    // Ends on the exact integer, because the float arithmetic in CountedValue cannot represent
    // every balance above 16,777,216.
    Show(newValue);
}

void CoinsDisplayer::Show(int coins) const {
    // Without a text on the object, the value is dropped.
    if (Engine::Text* label = _coinsText.Get()) label->text = std::to_string(coins);
}

void CoinsDisplayer::Register(Engine::ComponentRegistry& registry) { registry.Register<CoinsDisplayer>([](auto&) {}); }

}  // namespace UITemplate
