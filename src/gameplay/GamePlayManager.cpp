#include "gameplay/GamePlayManager.h"

#include "localization/MultiLanguageText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/LevelGroup.h"
#include "profile/Scores.h"
#include "services/AdManager.h"
#include "services/Utilities.h"
#include "ui_state/GameEvents.h"

#include <string>

namespace UITemplate {

namespace {

int HintPrice() { return Utilities::AppInfo().NumCoinForHint; }
int RewardedVideoAmount() { return Utilities::AppInfo().RewardedVideoAmount; }

}  // namespace

void GamePlayManager::OnHint() {
    GameScores& profile = Scores::Instance();
    if (profile.Coin() < HintPrice()) return;
    profile.SetCoin(profile.Coin() - HintPrice());
    GameEvents::HintAction();
}

void GamePlayManager::ShowRewarded() {
    if (AdManager::IsNonSkippableAdReady()) {
        _awaitedVideo = AdManager::NonSkippableAdsShown() + 1;  // the video about to start
        AdManager::ShowNonSkippableAd(AdLocation::Default);
        return;
    }
    OnVideoRewarded();
    AdManager::LoadNonSkippableAd();
}

void GamePlayManager::AdManagerOnNonSkippableAdCompleted(AdLocation location, bool success) {
    // Both video buttons of the level hear every completion: each pays for its own video only.
    // A video that failed to show never completes: only the latest one started can be ours.
    if (_awaitedVideo == 0 || _awaitedVideo != AdManager::NonSkippableAdsShown()) return;
    _awaitedVideo = 0;
    if (location == AdLocation::Default && success) OnVideoRewarded();
}

void GamePlayManager::OnVideoRewarded() {
    GameScores& profile = Scores::Instance();
    profile.SetCoin(profile.Coin() + RewardedVideoAmount());
}

void GamePlayManager::OnRestart() { GameEvents::RestartAction(); }

void GamePlayManager::Awake() {
    _profile = &Scores::Instance();
    _coinSubscription = _profile->OnCoinChanged.Subscribe([this](int /*last*/, int now) { ApplyCoinRule(now); });
    _adSubscription = AdManager::NonSkippableAdCompleted.Subscribe(
        [this](AdLocation location, bool success) { AdManagerOnNonSkippableAdCompleted(location, success); });
}

void GamePlayManager::OnEnable() {
    ShowLevel();
    if (Engine::Text* reward = _rewardCostText.Get()) reward->text = "+" + std::to_string(RewardedVideoAmount());
    if (Engine::Text* price = _hintCostText.Get()) price->text = "-" + std::to_string(HintPrice());
    ApplyCoinRule(Scores::Instance().Coin());
}

void GamePlayManager::OnDestroy() {
    if (_profile) _profile->OnCoinChanged.Unsubscribe(_coinSubscription);
    _profile = nullptr;
    AdManager::NonSkippableAdCompleted.Unsubscribe(_adSubscription);
}

void GamePlayManager::ApplyCoinRule(int balance) const {
    Engine::Button* button = _hintButton.Get();
    if (!button) return;
    const bool affordable = balance >= HintPrice();
    button->interactable = affordable;
    if (auto* image = button->Owner().GetComponent<Engine::UiImage>()) image->color = affordable ? _hintEnabledColor : _hintDisabledColor;
}

void GamePlayManager::ShowLevel() const {
    const GameScores& profile = Scores::Instance();
    if (_mainImageLevel.Get() || _secondImageLevel.Get() || _difficultyText.Get()) {
        const LevelGroup& group = profile.CurrentLevelGroup();
        if (Engine::UiImage* main = _mainImageLevel.Get()) main->color = group.MainColor;
        if (Engine::UiImage* second = _secondImageLevel.Get()) second->color = group.SecondColor;
        if (MultiLanguage::MultiLanguageText* name = _difficultyText.Get()) name->SetTranslateId(group.LevelGroupName);
    }
    if (Engine::Text* level = _textLevel.Get()) level->text = std::to_string(profile.CurrentLevelIndex);
}

void GamePlayManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GamePlayManager>([](auto& t) {
        t.Field("_mainImageLevel", &GamePlayManager::_mainImageLevel)
            .Field("_secondImageLevel", &GamePlayManager::_secondImageLevel)
            .Field("_textLevel", &GamePlayManager::_textLevel)
            .Field("_rewardCostText", &GamePlayManager::_rewardCostText)
            .Field("_hintCostText", &GamePlayManager::_hintCostText)
            .Field("_difficultyText", &GamePlayManager::_difficultyText)
            .Field("_hintButton", &GamePlayManager::_hintButton)
            .Field("_hintEnabledColor", &GamePlayManager::_hintEnabledColor)
            .Field("_hintDisabledColor", &GamePlayManager::_hintDisabledColor)
            .Method("OnHint", &GamePlayManager::OnHint)
            .Method("ShowRewarded", &GamePlayManager::ShowRewarded)
            .Method("OnRestart", &GamePlayManager::OnRestart);
    });
}

}  // namespace UITemplate
