// The player's star rank: the star level as a number and the progress towards the next rank as
// fill gauges. While active it follows the profile: a new level shows at once, new progress
// sweeps the gauges over 0.3 seconds of real time, wrapping through full when a rank was gained.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine

namespace UITemplate {

class GameScores;

class RankDisplayer : public Engine::Component {
    ENGINE_COMPONENT(RankDisplayer)
public:
    // Length of one sweep, in seconds of real time.
    static constexpr float SWEEP_SECONDS = 0.3f;

    // Set in the editor: the gauges; only their fill amount (0..1) is driven.
    std::vector<Engine::Ref<Engine::UiImage>> _rankImages;

    // The fill `t` (0..1) of the way through a sweep from progress `from` to `to`. When `from`
    // is above `to` a rank was gained: the gauge runs on through full and wraps to empty, so
    // the value stays below 1 and ends at `to`.
    static float SweptValue(float from, float to, float t);

    // Handler of the profile's star level changes: shows `newValue` at once.
    void GameManagerOnOnStarChanged(int lastValue, int newValue);
    // Handler of the profile's progress changes: sweeps from `lastValue` to `newValue`.
    void GameScoresOnOnCurrentStarChanged(float lastValue, float newValue);
    // Sets the fill amount of every gauge to `value`.
    void UpdateAllFills(float value) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine UpdateValue(float lastProgress, float newProgress);
    void ShowLevel(int level) const;

    Engine::Ref<Engine::Text> _rankText;  // the first text on this object or its children
    GameScores* _profile = nullptr;       // the profile listened to while active
    Engine::SubscriptionId _levelSubscription = 0;
    Engine::SubscriptionId _progressSubscription = 0;
};

}  // namespace UITemplate
