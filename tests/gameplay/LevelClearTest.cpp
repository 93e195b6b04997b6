// The level-clear screen of the result dialog after a win played with the finger: the coin
// movements it and the level's header make, the rank-up bonus from the seeded random numbers,
// and what the dialog shows of them.
#include "gameplay/GameplayFixture.h"

#include "gameplay/LevelClearManager.h"
#include "platform/base/Random.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "profile/Scores.h"
#include "services/Utilities.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using UITemplate::GameScores;
using UITemplate::LevelClearManager;
using UITemplate::Scores;

class LevelClear : public GameplayFixture {
public:
    // The table's steps reach these through the fixture.
    using GameplayFixture::Find;
    using GameplayFixture::Tap;
    // Wins LP1_level-1 and runs until the level-clear screen has surely paid out.
    void WinAndWaitForTheReward() {
        WinFirstLevel();
        game.Frames(60);
    }

protected:
    // A fresh run's profile and no level of the first group completed yet.
    void FreshProfile() {
        Scores::SetInstance(std::make_unique<GameScores>());
        UITemplate::GamePresets::Instance().Difficulties[0].SetCompletedLevel(0);
        game.Audio().ClearEntries();
    }
    int RankUpSounds() const {
        const auto clips = game.PlayedClips();
        return static_cast<int>(std::count_if(clips.begin(), clips.end(), [](const std::string& clip) {
            return clip.find("rank_up") != std::string::npos;
        }));
    }
    Engine::GameObject* Dialog(const std::string& path) { return Find("LevelCompletedDialog")->FindChild(path); }
    // The rank-up bonus of a win from two of three stars, with the random numbers seeded `seed`.
    int RankUpBonus(uint64_t seed) {
        FreshProfile();
        Scores::Instance().AddStar(2);
        OpenLevel(1, 1);
        Engine::Random::Global().Seed(seed);
        WinAndWaitForTheReward();
        return Scores::Instance().Coin() - 50;
    }
};

struct CoinMovement {
    const char* name;
    std::function<void(LevelClear&)> setUp;
    std::function<void(LevelClear&)> act;
    int least;
    int most;
    int rankUpSounds;
};

TEST_F(LevelClear, TheCoinMovementsOfTheGameplayScreens) {
    const int video = UITemplate::Utilities::AppInfo().RewardedVideoAmount;
    const int hint = UITemplate::Utilities::AppInfo().NumCoinForHint;
    const auto nothing = [](LevelClear&) {};
    const auto win = [](LevelClear& t) { t.WinAndWaitForTheReward(); };
    const CoinMovement cases[] = {
        {"the reward button with no video ready", nothing, [](LevelClear& t) { t.Tap("RewardButton"); }, video, video, 0},
        {"a hint bought", nothing, [](LevelClear& t) { t.Tap("HintButton"); }, -hint, -hint, 0},
        {"a rank gained on the level-clear screen", [](LevelClear&) { Scores::Instance().AddStar(2); }, win,
         LevelClearManager::MIN_RANK_UP_COINS, LevelClearManager::MAX_RANK_UP_COINS, 1},
        {"stars gained without a rank", nothing, win, 0, 0, 0},
        {"a level cleared before", [](LevelClear&) { UITemplate::GamePresets::Instance().Difficulties[0].SetCompletedLevel(1); }, win,
         0, 0, 0},
    };
    for (const CoinMovement& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProfile();
        c.setUp(*this);
        OpenLevel(1, 1);
        const int before = Scores::Instance().Coin();
        c.act(*this);
        if (HasFatalFailure()) return;
        const int moved = Scores::Instance().Coin() - before;
        EXPECT_GE(moved, c.least);
        EXPECT_LE(moved, c.most);
        EXPECT_EQ(RankUpSounds(), c.rankUpSounds);
    }
}

TEST_F(LevelClear, AFirstClearAddsTheGroupsStarsAndAReplayAddsNone) {
    FreshProfile();
    OpenLevel(1, 1);
    WinAndWaitForTheReward();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Scores::Instance().CurrentStar(), UITemplate::GamePresets::Instance().Difficulties[0].StarXPReward);
    EXPECT_FALSE(Dialog("Card/AddedCoins")->ActiveSelf()) << "no bonus without a rank";

    OpenLevel(1, 1);
    WinAndWaitForTheReward();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Scores::Instance().CurrentStar(), UITemplate::GamePresets::Instance().Difficulties[0].StarXPReward);
}

TEST_F(LevelClear, ARankUpShowsTheWrappingGaugeAndTheCoinsItPaid) {
    FreshProfile();
    Scores::Instance().AddStar(2);  // one star short of rank 2
    OpenLevel(1, 1);
    WinFirstLevel();
    ASSERT_FALSE(HasFatalFailure());
    const auto* gauge = Dialog("Card/Rank/Gauge")->GetComponent<Engine::UiImage>();
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        EXPECT_LT(gauge->fillAmount, 1.0f) << "frame " << frame;
        highest = std::max(highest, gauge->fillAmount);
    }
    EXPECT_GT(highest, 0.9f) << "the gauge runs up to full before it wraps";
    EXPECT_EQ(gauge->fillAmount, 0.0f) << "and ends at the new rank's empty gauge";
    EXPECT_EQ(TextOf("LevelCompletedDialog", "Card/Rank/Number"), "2");

    const int bonus = Scores::Instance().Coin() - 50;
    EXPECT_GE(bonus, LevelClearManager::MIN_RANK_UP_COINS);
    EXPECT_LE(bonus, LevelClearManager::MAX_RANK_UP_COINS);
    ASSERT_TRUE(Dialog("Card/AddedCoins")->ActiveSelf());
    EXPECT_EQ(TextOf("LevelCompletedDialog", "Card/AddedCoins/Amount"), "+" + std::to_string(bonus));
    EXPECT_TRUE(Dialog("Card/Rank/Burst")->ActiveSelf());
    EXPECT_EQ(RankUpSounds(), 1);
    game.Frames(60);
    EXPECT_EQ(TextOf("Coins", "Amount"), std::to_string(50 + bonus)) << "the bar has counted to the new balance";
}

TEST_F(LevelClear, TheRankUpBonusFollowsTheSeed) {
    const int first = RankUpBonus(1234);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(RankUpBonus(1234), first);
}

// A player who taps the next button before the pay-out is done still gets the stars and the
// rank-up coins, once: at once, between the stars and the bonus, and after it all.
TEST_F(LevelClear, LeavingForTheNextLevelAtAnyMomentPaysTheRewardOnce) {
    const struct {
        const char* name;
        int framesBeforeNext;
    } cases[] = {{"at once", 0}, {"after the stars, before the bonus", 20}, {"after the bonus", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProfile();
        Scores::Instance().AddStar(2);  // one star short of the next rank
        const int rankBefore = Scores::Instance().StarLevel();
        OpenLevel(1, 1);
        WinFirstLevel();
        if (HasFatalFailure()) return;
        game.Frames(c.framesBeforeNext);
        Tap("Next");
        game.Frames(120);
        ASSERT_EQ(Find("LevelCompletedDialog"), nullptr) << "the next level is up";
        const int coins = Scores::Instance().Coin() - 50;
        EXPECT_EQ(Scores::Instance().StarLevel(), rankBefore + 1) << "the group's stars were added";
        EXPECT_GE(coins, LevelClearManager::MIN_RANK_UP_COINS);
        EXPECT_LE(coins, LevelClearManager::MAX_RANK_UP_COINS);
    }
}

}  // namespace
