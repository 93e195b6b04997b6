// The paid skip of a level.
#include "puzzle/LevelSkip.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "profile/ProgressRecords.h"
#include "profile/Scores.h"
#include "puzzle/LevelNavigation.h"
#include "services/Utilities.h"

#include <string>

namespace LevelSkip {

int Price() { return UITemplate::Utilities::AppInfo().NumCoinForSkipGame; }

// A balance equal to the price is enough: 50 coins cover a price of 50 and leave 0.
bool Affordable() { return UITemplate::Scores::Instance().Coin() >= Price(); }

bool SkipCurrentLevel(bool levelWon) {
    // Tested before the balance, so a player without coins can still move on from a level already
    // won.
    if (levelWon) {
        LevelNavigation::PlayNextLevel();
        return true;
    }
    UITemplate::GameScores& profile = UITemplate::Scores::Instance();
    if (!Affordable()) {
        Engine::Log::Write("Skip refused: " + std::to_string(profile.Coin()) + " coins, the skip costs " + std::to_string(Price()));
        return false;
    }
    // Affordable has just held, so the balance cannot drop below zero here.
    profile.SetCoin(profile.Coin() - Price());
    // Passed without stars: best stars already earned stay, the next level is unlocked.
    ProgressRecords::RecordSolvedLevel(Engine::PlayerPrefs::Store(), LevelNavigation::levelMode, LevelNavigation::currentPack,
                                       LevelNavigation::currentLevel, 0, LevelNavigation::currentMode_maxLevels,
                                       LevelNavigation::currentMode_maxPacks);
    // Comes last: the record above takes its mode, pack and level from the LevelNavigation
    // statics, which must still name the skipped level at that point.
    LevelNavigation::PlayNextLevel();
    return true;
}

}  // namespace LevelSkip
