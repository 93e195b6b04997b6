// The coin balance as a number, wherever a screen places it: while active it follows the
// profile's coin changes and counts from the old balance to the new one, up or down, over one
// second of real time (a paused game counts at the same speed).
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
}

namespace UITemplate {

class GameScores;

class CoinsDisplayer : public Engine::Component {
    ENGINE_COMPONENT(CoinsDisplayer)
public:
    // Length of one count, in seconds of real time.
    static constexpr float COUNT_SECONDS = 1.0f;

    // The balance shown `elapsed` real seconds into a count from `from` to `to`: truncated
    // towards zero, `to` once the second has passed.
    static int CountedValue(int from, int to, float elapsed);

    // Handler of the profile's coin changes: counts from `lastValue` to `newValue`. A count
    // started while another runs overlaps it; the one started last ends last.
    void GameManagerOnOnCoinChanged(int lastValue, int newValue);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine UpdateCoins(int lastValue, int newValue);
    void Show(int coins) const;

    Engine::Ref<Engine::Text> _coinsText;  // the text on this object
    GameScores* _profile = nullptr;        // the profile listened to while active
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace UITemplate
