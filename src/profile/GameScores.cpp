// The player's profile: coin and rank writes with their events, star experience, the switches
// over their preference keys, and the daily spin rule.

#include "profile/GameScores.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/PlayerPrefs.h"
#include "profile/GamePresets.h"
#include "profile/LocalClock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace UITemplate {
namespace {

constexpr const char* IS_SOUND_KEY = "IsSound";
constexpr const char* IS_MUSIC_KEY = "IsMusic";

bool ReadSwitch(const char* key) { return Engine::PlayerPrefs::Store().GetInt(key, 1) == 1; }

void WriteSwitch(const char* key, bool on) { Engine::PlayerPrefs::Store().SetInt(key, on ? 1 : 0); }

float Progress(int stars, int total) {
    return total > 0 ? static_cast<float>(stars) / static_cast<float>(total) : 0.0f;
}

// Star experience needed for the rank after `starLevel`: 3 + 6 + ... + 3 * starLevel
// (3, 9, 18, 30, 45, ...); 0 for a level of 0 or less.
int StarsForLevel(int starLevel) {
    if (starLevel <= 0) return 0;
    const int64_t level = starLevel;
    return static_cast<int>(std::min<int64_t>(3 * level * (level + 1) / 2, std::numeric_limits<int>::max()));
}

}  // namespace

void GameScores::SetCoin(int coin) {
    const int old = _coin;
    _coin = coin;
    OnCoinChanged.Raise(old, coin);
}

void GameScores::SetStarLevel(int starLevel) {
    const int old = _starLevel;
    _starLevel = starLevel;
    OnStarChanged.Raise(old, starLevel);
}

std::string GameScores::Language() const { return MultiLanguage::MultiLanguageManager::CurrentLanguage(); }

void GameScores::SetLanguage(const std::string& code) { MultiLanguage::MultiLanguageManager::SetCurrentLanguage(code); }

bool GameScores::IsSound() const { return ReadSwitch(IS_SOUND_KEY); }

void GameScores::SetIsSound(bool on) {
    WriteSwitch(IS_SOUND_KEY, on);
    SoundManager::OnToggleEffects(on);
}

bool GameScores::IsMusic() const { return ReadSwitch(IS_MUSIC_KEY); }

void GameScores::SetIsMusic(bool on) {
    WriteSwitch(IS_MUSIC_KEY, on);
    SoundManager::OnToggleMusic(on);
}

bool GameScores::IsPersonalized() const { return ReadSwitch(IS_PERSONALIZED_KEY); }

void GameScores::SetIsPersonalized(bool on) { WriteSwitch(IS_PERSONALIZED_KEY, on); }

float GameScores::StarLevelProgress() const { return Progress(_currentStar, _totalStar); }

void GameScores::SetLastSpin(DateTime when) {
    _lastSpin = when;
    LastSpinPreference::Store(when);
}

bool GameScores::CanSpin() const { return LocalClock::Now().CalendarDay() > _lastSpin.CalendarDay(); }

// Wall clocks on both sides: the day ends at local midnight whatever the zone the spin was in.
TimeSpan GameScores::RemandingForSpin() const {
    const int64_t nextDayStarts = (_lastSpin.CalendarDay() + 1) * DateTime::TICKS_PER_DAY;
    return TimeSpan(nextDayStarts - LocalClock::Now().WallClockTicks());
}

LevelGroup& GameScores::CurrentLevelGroup() const { return GamePresets::Instance().GroupAt(CurrentLevelGroupIndex); }

void GameScores::AddStar(int stars) {
    const float oldProgress = Progress(_currentStar, _totalStar);
    _currentStar += stars;
    if (_currentStar < _totalStar) {
        OnCurrentStarChanged.Raise(oldProgress, Progress(_currentStar, _totalStar));
        return;
    }
    // A total of 0 (a rank set to 0 or below from outside) has no remainder: start the new rank empty.
    _currentStar = _totalStar > 0 ? _currentStar % _totalStar : 0;
    SetStarLevel(_starLevel + 1);
    _totalStar = StarsForLevel(_starLevel);
    OnCurrentStarChanged.Raise(oldProgress, Progress(_currentStar, _totalStar));
}

}  // namespace UITemplate
