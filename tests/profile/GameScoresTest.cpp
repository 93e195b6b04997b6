// The player profile: the first-start values, star experience and ranks, the coin and rank
// events, the switches over their preference keys, and the daily spin timing.

#include "ProfileFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ProfileTest::ProfileFixture;
using UITemplate::DateTime;
using UITemplate::GameScores;
using UITemplate::Scores;
using UITemplate::TimeSpan;

using Profile = ProfileFixture;

TEST_F(Profile, FirstStartWithAnEmptyStoreHasTheInitialValues) {
    const GameScores& profile = Scores::Instance();
    EXPECT_EQ(profile.Coin(), 50);
    EXPECT_EQ(profile.StarLevel(), 1);
    EXPECT_EQ(profile.StarLevelProgress(), 0.0f);
    EXPECT_TRUE(profile.CanSpin());
    EXPECT_TRUE(profile.IsSound());
    EXPECT_TRUE(profile.IsMusic());
    EXPECT_TRUE(profile.IsPersonalized());
    EXPECT_FALSE(Scores::HasSave());
    EXPECT_EQ(profile.Language(), "en");
}

TEST_F(Profile, AddStarGainsAtMostOneRankPerCall) {
    struct Case {
        const char* name;
        int starLevel;            // rank set before the first addition
        std::vector<int> before;  // additions made first
        int stars;
        int expectedStar;
        int expectedTotal;
        int expectedLevel;
        std::pair<float, float> expectedProgress;
        std::vector<std::pair<int, int>> expectedRankEvents;
    };
    const Case cases[] = {
        {"2 on a fresh profile", 1, {}, 2, 2, 3, 1, {0.0f, 2.0f / 3}, {}},
        {"2 more reaches rank 2", 1, {2}, 2, 1, 9, 2, {2.0f / 3, 1.0f / 9}, {{1, 2}}},
        {"7 at 2 of 3 still gains one rank", 1, {2}, 7, 0, 9, 2, {2.0f / 3, 0.0f}, {{1, 2}}},
        {"exactly the total", 1, {}, 3, 0, 9, 2, {0.0f, 0.0f}, {{1, 2}}},
        {"rank 3 needs 18", 1, {3, 9}, 17, 17, 18, 3, {0.0f, 17.0f / 18}, {}},
        {"rank 4 needs 30", 1, {3, 9}, 20, 2, 30, 4, {0.0f, 2.0f / 30}, {{3, 4}}},
        {"nothing added", 1, {1}, 0, 1, 3, 1, {1.0f / 3, 1.0f / 3}, {}},
        {"a rank of -1 from outside reaches a rank needing 0 stars", -1, {}, 5, 2, 0, 0, {0.0f, 0.0f}, {{-1, 0}}},
        {"the next addition after a rank needing 0 stars", -1, {5}, 1, 0, 3, 1, {0.0f, 0.0f}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScores profile;
        profile.SetStarLevel(c.starLevel);
        for (int stars : c.before) profile.AddStar(stars);
        std::vector<std::pair<float, float>> progress;
        std::vector<std::pair<int, int>> ranks;
        profile.OnCurrentStarChanged.Subscribe([&](float from, float to) { progress.emplace_back(from, to); });
        profile.OnStarChanged.Subscribe([&](int from, int to) { ranks.emplace_back(from, to); });

        profile.AddStar(c.stars);

        EXPECT_EQ(profile.CurrentStar(), c.expectedStar);
        EXPECT_EQ(profile.TotalStar(), c.expectedTotal);
        EXPECT_EQ(profile.StarLevel(), c.expectedLevel);
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_FLOAT_EQ(progress[0].first, c.expectedProgress.first);
        EXPECT_FLOAT_EQ(progress[0].second, c.expectedProgress.second);
        EXPECT_EQ(ranks, c.expectedRankEvents);
    }
}

TEST_F(Profile, CoinAndRankWritesRaiseOldAndNewValueEvenWhenUnchanged) {
    GameScores& profile = Scores::Instance();
    std::vector<std::pair<int, int>> coins;
    std::vector<std::pair<int, int>> ranks;
    profile.OnCoinChanged.Subscribe([&](int from, int to) { coins.emplace_back(from, to); });
    profile.OnStarChanged.Subscribe([&](int from, int to) { ranks.emplace_back(from, to); });

    profile.SetCoin(50);
    profile.SetCoin(35);
    profile.SetStarLevel(1);

    EXPECT_EQ(coins, (std::vector<std::pair<int, int>>{{50, 50}, {50, 35}}));
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(Profile, SwitchesLiveInTheirPreferenceKeysAndTellTheSoundBus) {
    GameScores& profile = Scores::Instance();
    profile.SetIsSound(false);
    profile.SetIsMusic(false);
    profile.SetIsPersonalized(false);

    EXPECT_EQ(prefs.GetInt("IsSound", -1), 0);
    EXPECT_EQ(prefs.GetInt("IsMusic", -1), 0);
    EXPECT_EQ(prefs.GetInt("result_gdpr_sdk", -1), 0);
    EXPECT_EQ(effectsEvents, std::vector<bool>{false});
    EXPECT_EQ(musicEvents, std::vector<bool>{false}) << "consent raises nothing on the sound bus";

    prefs.SetInt("IsMusic", 2);  // anything but 1 reads as off
    EXPECT_FALSE(profile.IsMusic());
    profile.SetIsMusic(true);
    EXPECT_TRUE(profile.IsMusic());
}

TEST_F(Profile, WheelCanSpinAgainExactlyOneDayAfterTheLastSpin) {
    GameScores& profile = Scores::Instance();
    profile.LastSpin = DateTime::FromFields(2026, 12, 22, 14, 5, 9, 1'234'500, DateTime::Kind::Local, 60);
    const TimeSpan second = std::chrono::seconds(1);

    struct Case {
        const char* name;
        DateTime now;
        bool canSpin;
        TimeSpan remaining;
    };
    const Case cases[] = {
        {"exactly 24 hours later", ProfileTest::FixedNow(), true, TimeSpan::zero()},
        {"one second earlier", ProfileTest::FixedNow() + -second, false, second},
        {"one second later", ProfileTest::FixedNow() + second, true, -second},
        {"24 hours later in a zone one hour further east",
         DateTime::FromFields(2026, 12, 23, 15, 5, 9, 1'234'500, DateTime::Kind::Local, 120), true, TimeSpan::zero()},
    };
    for (const Case& c : cases) {
        now = c.now;
        EXPECT_EQ(profile.CanSpin(), c.canSpin) << c.name;
        EXPECT_EQ(profile.RemandingForSpin(), c.remaining) << c.name;
    }
}

TEST_F(Profile, ReplacedProfileStaysUsableForItsListenersButHearsNoNewWrites) {
    GameScores& old = Scores::Instance();
    int oldCoinEvents = 0;
    const auto id = old.OnCoinChanged.Subscribe([&](int, int) { ++oldCoinEvents; });

    Scores::LoadSave(Scores::StringToData(R"({"BestScore":9})"));
    Scores::Instance().SetCoin(10);
    old.OnCoinChanged.Unsubscribe(id);  // a screen that closes later unsubscribes from the old one

    EXPECT_EQ(Scores::Instance().BestScore, 9);
    EXPECT_EQ(Scores::Instance().Coin(), 10);
    EXPECT_EQ(oldCoinEvents, 0);
}

}  // namespace
