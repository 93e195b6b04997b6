// The player's profile: coins, star experience and the rank it earns, the last wheel spin, the
// chosen level group and level, the best end-game score, and the sound, music, consent and
// language switches (which live in their own preference keys and in the language manager).
// Only part of it is carried by the saved-game text (see SaveGameText.h).
#pragma once

#include "platform/base/Event.h"
#include "profile/DateTime.h"
#include "profile/GamePlaySave.h"
#include "profile/LastSpinPreference.h"

#include <memory>
#include <string>

namespace UITemplate {

struct LevelGroup;

class GameScores {
public:
    // The preference key of IsPersonalized. It exists only once the player has answered the
    // consent screen (or a saved game restored the switch).
    static constexpr const char* IS_PERSONALIZED_KEY = "result_gdpr_sdk";

    GameScores() = default;
    GameScores(const GameScores&) = delete;
    GameScores& operator=(const GameScores&) = delete;

    // Level number chosen on the level grid, and index of the chosen group in the presets.
    int CurrentLevelIndex = 0;
    int CurrentLevelGroupIndex = 0;

    // Raised by every write of Coin with (old, new), also when the value is unchanged.
    Engine::Event<int, int> OnCoinChanged;
    int Coin() const { return _coin; }
    void SetCoin(int coin);

    // Raised by every write of StarLevel with (old, new), also when the value is unchanged.
    Engine::Event<int, int> OnStarChanged;
    // Rank reached with star experience.
    int StarLevel() const { return _starLevel; }
    void SetStarLevel(int starLevel);

    // Raised by AddStar with (old progress, new progress), each 0..1.
    Engine::Event<float, float> OnCurrentStarChanged;
    // Stars gathered towards the next rank, and stars that rank needs.
    int CurrentStar() const { return _currentStar; }
    int TotalStar() const { return _totalStar; }

    // When the wheel was last spun (the minimum value: never). Every profile starts from the
    // "LastSpin" preference, so a restored or cloud copy never hands out a second spin.
    DateTime LastSpin() const { return _lastSpin; }
    // Records a spin at `when`, also in the preference (on disk at once).
    void SetLastSpin(DateTime when);
    // Set to the current local time by every save; the later of two copies wins.
    DateTime LastSaveDate = DateTime::MinValue();
    int BestScore = 0;
    // The game in progress, if any (the game defines no kind of snapshot, so it stays empty).
    std::shared_ptr<UITemplate::GamePlaySave> GamePlaySave;
    // Set by the home screen's continue and new-game buttons.
    bool FromSave = false;
    // When set, the end-game screen copies its score into BestScore.
    bool HasNewHighScore = false;

    // The language manager's current language code; writing switches it (nothing happens when
    // the code is unchanged). The code is passed on as it is: the manager decides what it loads.
    std::string Language() const;
    void SetLanguage(const std::string& code);
    // Sound effects on (preference "IsSound", default on); writing stores it and tells the players.
    bool IsSound() const;
    void SetIsSound(bool on);
    // Music on (preference "IsMusic", default on); writing stores it and tells the players.
    bool IsMusic() const;
    void SetIsMusic(bool on);
    // Personalised advertising allowed (preference "result_gdpr_sdk", default on).
    bool IsPersonalized() const;
    void SetIsPersonalized(bool on);

    // CurrentStar / TotalStar (0 when the rank needs no stars).
    float StarLevelProgress() const;
    // True when today's local calendar date is later than the date of LastSpin: one spin per
    // calendar day. A clock set back before the last spin gives nothing until its date passes.
    bool CanSpin() const;
    // Time left until the next spin: from now to the local midnight that ends LastSpin's day;
    // zero or negative once it is due.
    TimeSpan RemandingForSpin() const;
    // The group of the presets at CurrentLevelGroupIndex (valid while the presets live).
    LevelGroup& CurrentLevelGroup() const;

    // Adds `stars` of star experience. Reaching the rank's total gains exactly one rank (the
    // excess is reduced modulo the old total, never carried into further ranks); raises
    // OnStarChanged on a rank-up and OnCurrentStarChanged every time.
    void AddStar(int stars);
    // True when a game in progress is held.
    bool HasGamePlaySave() const { return GamePlaySave != nullptr; }
    // Forgets the game in progress.
    void ClearSave() { GamePlaySave.reset(); }

private:
    int _coin = 50;
    int _starLevel = 1;
    int _currentStar = 0;
    int _totalStar = 3;
    DateTime _lastSpin = LastSpinPreference::Stored();
};

}  // namespace UITemplate
