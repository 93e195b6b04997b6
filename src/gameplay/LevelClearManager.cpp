#include "gameplay/LevelClearManager.h"

#include "audio/SoundManager.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "profile/LevelGroup.h"
#include "profile/Scores.h"
#include "ui_state/GameEvents.h"

#include <string>

namespace UITemplate {

void LevelClearManager::NextLevel() { GameEvents::NextLevel(); }

void LevelClearManager::Awake() { _completedBefore = Scores::Instance().CurrentLevelGroup().CompletedLevel(); }

void LevelClearManager::OnEnable() {
    if (Engine::ParticleSystem* burst = _goParticle.Get()) burst->Owner().SetActive(false);
    if (Engine::GameObject* label = _addedCoins.Get()) label->SetActive(false);
    const GameScores& profile = Scores::Instance();
    if (Engine::GameObject* next = _nextButton.Get()) next->SetActive(profile.CurrentLevelIndex < profile.CurrentLevelGroup().TotalLevel);
    StartCoroutine(Reward());
}

Engine::Routine LevelClearManager::Reward() {
    co_await Engine::WaitRealSeconds(STARS_DELAY);
    GameScores& profile = Scores::Instance();
    // A level at or below the count completed before gives nothing: it was cleared already.
    if (_completedBefore >= profile.CurrentLevelIndex) co_return;
    const int levelBefore = profile.StarLevel();
    profile.AddStar(profile.CurrentLevelGroup().StarXPReward);
    co_await Engine::WaitRealSeconds(BONUS_DELAY);
    if (Scores::Instance().StarLevel() <= levelBefore) co_return;
    PayRankUp(Engine::Random::Global().Range(MIN_RANK_UP_COINS, MAX_RANK_UP_COINS + 1));
}

void LevelClearManager::PayRankUp(int coins) const {
    if (Engine::ParticleSystem* burst = _goParticle.Get()) {
        burst->Owner().SetActive(true);
        burst->Play();
        burst->Emit(coins);
    }
    if (Engine::GameObject* label = _addedCoins.Get()) {
        if (auto* text = label->GetComponentInChildren<Engine::Text>(true)) text->text = "+" + std::to_string(coins);
        label->SetActive(true);
    }
    GameScores& profile = Scores::Instance();
    profile.SetCoin(profile.Coin() + coins);
    SoundManager::Play(SoundType::RankUp, 1.0f, false);
}

void LevelClearManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelClearManager>([](auto& t) {
        t.Field("_nextButton", &LevelClearManager::_nextButton)
            .Field("_goParticle", &LevelClearManager::_goParticle)
            .Field("_addedCoins", &LevelClearManager::_addedCoins)
            .Method("NextLevel", &LevelClearManager::NextLevel);
    });
}

}  // namespace UITemplate
