/*
 * Pays out a won level once per screen object, either slowly with a show or at once if the screen
 * closes early. Awake notes how many levels were completed, OnEnable starts the Reward coroutine,
 * and OnDisable settles whatever Reward had not reached. Both paths advance the shared _payout
 * state, which tells them what is still owed. Stars must come before the rank check, because
 * AddStars records the rank that RankRose compares against.
 */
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
    // With 10 levels in the group, the button shows at level 9 and is hidden at level 10.
    if (Engine::GameObject* next = _nextButton.Get()) next->SetActive(profile.CurrentLevelIndex < profile.CurrentLevelGroup().TotalLevel);
    if (_payout == Payout::Done) return;
    _payout = Payout::Started;
    StartCoroutine(Reward());
}

void LevelClearManager::OnDisable() {
    if (_payout == Payout::NotShown || _payout == Payout::Done) return;
    if (_payout == Payout::Started) {
        // The screen is also switched on and off once as the level starts, before any win.
        if (!WinRecorded()) {
            // Back to NotShown, so the next OnEnable starts the pay-out afresh once the win is
            // there.
            _payout = Payout::NotShown;
            return;
        }
        if (EarnsStars()) AddStars();
    }
    // StarsAdded is reached either just above or by Reward before its second wait; in both cases
    // only the rank bonus is still open.
    if (_payout == Payout::StarsAdded && RankRose()) {
        GameScores& profile = Scores::Instance();
        profile.SetCoin(profile.Coin() + DrawRankUpCoins());
    }
    _payout = Payout::Done;
}

Engine::Routine LevelClearManager::Reward() {
    co_await Engine::WaitRealSeconds(STARS_DELAY);
    if (!EarnsStars()) {
        _payout = Payout::Done;
        co_return;
    }
    AddStars();
    co_await Engine::WaitRealSeconds(BONUS_DELAY);
    // Marked done before the bonus is paid, so a later OnDisable cannot pay it a second time.
    _payout = Payout::Done;
    if (RankRose()) PayRankUp(DrawRankUpCoins());
}

// A level at or below the count completed before gives nothing: it was cleared already.
bool LevelClearManager::EarnsStars() const { return _completedBefore < Scores::Instance().CurrentLevelIndex; }

// On a replay this holds from the start, so the early on-and-off already ends in Done; that costs
// nothing, as EarnsStars is false then.
bool LevelClearManager::WinRecorded() const {
    const GameScores& profile = Scores::Instance();
    return profile.CurrentLevelGroup().CompletedLevel() >= profile.CurrentLevelIndex;
}

void LevelClearManager::AddStars() {
    GameScores& profile = Scores::Instance();
    // The old rank has to be read before AddStar changes it, otherwise RankRose would find no
    // difference.
    _rankBeforeStars = profile.StarLevel();
    profile.AddStar(profile.CurrentLevelGroup().StarXPReward);
    _payout = Payout::StarsAdded;
}

bool LevelClearManager::RankRose() const { return Scores::Instance().StarLevel() > _rankBeforeStars; }

// The upper bound of Range is exclusive, hence the + 1: Range(30, 45) draws 30 to 44.
int LevelClearManager::DrawRankUpCoins() { return Engine::Random::Global().Range(MIN_RANK_UP_COINS, MAX_RANK_UP_COINS + 1); }

void LevelClearManager::PayRankUp(int coins) const {
    if (Engine::ParticleSystem* burst = _goParticle.Get()) {
        // OnEnable switched the burst's object off, so it is activated before playing. A bonus of
        // 37 emits 37 particles and reads "+37".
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
