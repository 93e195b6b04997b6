// The gameplay screen's header: the level number and the group's colours and name, the
// coin-priced hint button (enabled, in its enabled colour, exactly while the balance covers the
// price), the button that pays coins for a rewarded video, and the two amounts' labels. From
// creation to destruction it follows the profile's coin changes and the rewarded videos'
// completions, so it is right (and pays) even while the screen is hidden.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "services/AdLocation.h"

namespace Engine {
class Button;
class Text;
class UiImage;
}  // namespace Engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

class GameScores;

class GamePlayManager : public Engine::Component {
    ENGINE_COMPONENT(GamePlayManager)
public:
    // Set in the editor (each may be left empty).
    Engine::Ref<Engine::UiImage> _mainImageLevel;    // tinted with the group's MainColor
    Engine::Ref<Engine::UiImage> _secondImageLevel;  // tinted with the group's SecondColor
    Engine::Ref<Engine::Text> _textLevel;            // the level number
    Engine::Ref<Engine::Text> _rewardCostText;       // "+" and the coins a rewarded video pays
    Engine::Ref<Engine::Text> _hintCostText;         // "-" and the price of a hint
    Engine::Ref<MultiLanguage::MultiLanguageText> _difficultyText;  // the group's name
    Engine::Ref<Engine::Button> _hintButton;
    Engine::Color _hintEnabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _hintDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The hint button's action: with at least the price in coins, takes the price and raises
    // the hint action; with less, nothing happens.
    void OnHint();
    // The reward button's action: plays a rewarded video when one is ready (its completion
    // pays); with none ready, pays at once and starts loading a new one.
    void ShowRewarded();
    // A rewarded video ended: a success reported for the default place pays when this button
    // asked for the video; a failure, another place or a video asked for by the level's hint
    // button pays nothing.
    void AdManagerOnNonSkippableAdCompleted(AdLocation location, bool success);
    // Credits the coins of a watched rewarded video (the application record's amount).
    void OnVideoRewarded();
    // Raises the restart action.
    void OnRestart();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The hint button follows `balance`: interactable and tinted as the price allows.
    void ApplyCoinRule(int balance) const;
    void ShowLevel() const;

    GameScores* _profile = nullptr;  // the profile listened to since creation
    Engine::SubscriptionId _coinSubscription = 0;
    Engine::SubscriptionId _adSubscription = 0;
    int _awaitedVideo = 0;  // the number of the video this button started, 0 when none is up
};

}  // namespace UITemplate
