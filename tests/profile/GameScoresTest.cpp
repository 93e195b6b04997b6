// The player profile: the first-start values, star experience and ranks, the coin and rank
// events, the switches over their preference keys, and the daily spin rule.

#include "ProfileFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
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
    // The fixture's store is empty at this point, so each value below is a default and not
    // something read back.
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

// Each case builds its own profile, brings it to a starting rank and star count, then checks one
// AddStar call by its resulting state and the events it raised.
TEST_F(Profile, AddStarGainsAtMostOneRankPerCall) {
    struct Case {
        const char* name;
        int starLevel;            // rank set before the first addition
        std::vector<int> before;  // additions made first
        int stars;
        int expectedStar;
        int expectedTotal;
        int expectedLevel;
        // Old and new fill of the rank, each measured against the total valid at that moment:
        // going from 2 of 3 to 1 of 9 gives 2/3 and 1/9.
        std::pair<float, float> expectedProgress;
        // Stays empty when the addition does not change the rank.
        std::vector<std::pair<int, int>> expectedRankEvents;
    };
    // The totals grow with the rank: 0, 3, 9, 18 and 30 stars for ranks 0 to 4. With 2 of 3 stars,
    // adding 2 makes 4, which raises the rank and leaves 1. Adding 7 makes 9, and still only one
    // rank is gained with 0 stars left, not 6. Where a rank needs 0 stars, the progress is
    // expected to be 0 and not the result of a division by zero.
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
        // The additions {3, 9} fill ranks 1 and 2 exactly, so the case starts at rank 3 with 0
        // stars.
        for (int stars : c.before) profile.AddStar(stars);
        std::vector<std::pair<float, float>> progress;
        std::vector<std::pair<int, int>> ranks;
        // Subscribed only after the preparation, so the events of SetStarLevel and the earlier
        // additions are not recorded.
        profile.OnCurrentStarChanged.Subscribe([&](float from, float to) { progress.emplace_back(from, to); });
        profile.OnStarChanged.Subscribe([&](int from, int to) { ranks.emplace_back(from, to); });

        profile.AddStar(c.stars);

        EXPECT_EQ(profile.CurrentStar(), c.expectedStar);
        EXPECT_EQ(profile.TotalStar(), c.expectedTotal);
        EXPECT_EQ(profile.StarLevel(), c.expectedLevel);
        // One progress event per call, even when 0 stars are added. The assertion also protects
        // the reads of progress[0].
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

    // 50 is already the initial balance, yet the write raises {50, 50}. Listeners therefore cannot
    // take an event as proof that the value changed.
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

    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(prefs.GetInt("IsSound", -1), 0);
    EXPECT_EQ(prefs.GetInt("IsMusic", -1), 0);
    EXPECT_EQ(prefs.GetInt("result_gdpr_sdk", -1), 0);
    EXPECT_EQ(effectsEvents, std::vector<bool>{false});
    EXPECT_EQ(musicEvents, std::vector<bool>{false}) << "consent raises nothing on the sound bus";

    // Written past the profile on purpose: the getter must read the preference itself, not a value
    // remembered from the last setter call.
    prefs.SetInt("IsMusic", 2);  // anything but 1 reads as off
    EXPECT_FALSE(profile.IsMusic());
    profile.SetIsMusic(true);
    EXPECT_TRUE(profile.IsMusic());
}

// A local time on a whole minute, one hour ahead of UTC unless another offset is given.
DateTime LocalAt(int year, int month, int day, int hour, int minute, int offsetMinutes = 60) {
    return DateTime::FromFields(year, month, day, hour, minute, 0, 0, DateTime::Kind::Local, offsetMinutes);
}

// One spin per local calendar day: the date, not 24 hours, decides, and a clock set back
// before the last spin gives nothing until its date has passed.
TEST_F(Profile, WheelIsDueOncePerLocalCalendarDay) {
    const TimeSpan minute = std::chrono::minutes(1);
    const TimeSpan hour = std::chrono::hours(1);
    struct Case {
        const char* name;
        std::optional<DateTime> lastSpin;  // none: never spun
        DateTime now;
        bool canSpin;
        // Wall-clock time from `now` to the midnight that ends the day of the last spin. It turns
        // negative once that midnight has passed: at 14:06 on the same day it is 9 h 54 min, at
        // 00:01 on the next day it is -1 min.
        TimeSpan remaining;
    };
    // Without a stored spin the last one counts as the first day of the calendar, so the first
    // run's remaining time is a huge negative span. In the move east only ten minutes really pass
    // (22:30 to 22:40 UTC), but the local date changes and the spin is due.
    const Case cases[] = {
        {"first run", std::nullopt, LocalAt(2026, 12, 23, 14, 5), true,
         TimeSpan(DateTime::TICKS_PER_DAY - LocalAt(2026, 12, 23, 14, 5).WallClockTicks())},
        {"same day, a minute later", LocalAt(2026, 12, 23, 14, 5), LocalAt(2026, 12, 23, 14, 6), false,
         9 * hour + 54 * minute},
        {"same day, just before midnight", LocalAt(2026, 12, 23, 0, 1), LocalAt(2026, 12, 23, 23, 59), false, minute},
        {"next day, just after midnight", LocalAt(2026, 12, 23, 23, 59), LocalAt(2026, 12, 24, 0, 1), true, -minute},
        {"next day at the same time", LocalAt(2026, 12, 23, 14, 5), LocalAt(2026, 12, 24, 14, 5), true,
         -14 * hour - 5 * minute},
        {"a week later", LocalAt(2026, 12, 23, 14, 5), LocalAt(2026, 12, 30, 9, 0), true, -(6 * 24 + 9) * hour},
        {"next day after a move one hour east", LocalAt(2026, 12, 23, 23, 30), LocalAt(2026, 12, 24, 0, 40, 120),
         true, -40 * minute},
        {"clock set back an hour", LocalAt(2026, 12, 23, 14, 5), LocalAt(2026, 12, 23, 13, 5), false,
         10 * hour + 55 * minute},
        {"clock set back to the day before", LocalAt(2026, 12, 23, 14, 5), LocalAt(2026, 12, 22, 20, 0), false,
         28 * hour},
    };
    for (const Case& c : cases) {
        // Dropping the profile is not enough between cases: the last spin sits under its own key
        // and would carry over, so that key is deleted too.
        Scores::Reset();
        prefs.DeleteKey(UITemplate::LastSpinPreference::KEY);
        if (c.lastSpin) Scores::Instance().SetLastSpin(*c.lastSpin);
        // Moves the fixture's clock after the spin is stored; the spin date was passed in
        // explicitly and does not depend on it.
        now = c.now;
        EXPECT_EQ(Scores::Instance().CanSpin(), c.canSpin) << c.name;
        EXPECT_EQ(Scores::Instance().RemandingForSpin(), c.remaining) << c.name;
    }
}

// The last spin lives in its own preference, so neither a restart nor a profile read from a
// saved text (a cloud copy) gives a second spin on the same day.
TEST_F(Profile, LastSpinSurvivesARestartAndAProfileReadFromText) {
    Scores::Instance().SetLastSpin(now);
    EXPECT_EQ(prefs.GetString("LastSpin"), "2026-12-23T14:05:09.12345+01:00");
    Scores::Save();
    const std::string text = prefs.GetString(Scores::SAVE_KEY);
    EXPECT_EQ(text.find("LastSpin"), std::string::npos) << "the saved-game text keeps its nine members";

    Scores::Reset();
    // The reset discarded the profile in memory, so this value can only come from the preference.
    EXPECT_EQ(Scores::Instance().LastSpin(), now);
    EXPECT_FALSE(Scores::Instance().CanSpin());
    // The text holds no last spin, yet the profile made from it still refuses, because it looks at
    // the same preference.
    EXPECT_FALSE(Scores::StringToData(text)->CanSpin());
}

TEST_F(Profile, UnreadableLastSpinCountsAsNeverSpun) {
    TestSupport::LogGuard log;
    log.Expect("LastSpin: \"yesterday\" is not a date-time");
    prefs.SetString("LastSpin", "yesterday");
    // Unreadable text gives the earliest date, whose day is long over, so the player gets a spin
    // instead of being locked out.
    EXPECT_EQ(Scores::Instance().LastSpin(), DateTime::MinValue());
    EXPECT_TRUE(Scores::Instance().CanSpin());
}

TEST_F(Profile, ReplacedProfileStaysUsableForItsListenersButHearsNoNewWrites) {
    GameScores& old = Scores::Instance();
    int oldCoinEvents = 0;
    // The id is kept because it is needed to unsubscribe from this same profile after it has been
    // replaced.
    const auto id = old.OnCoinChanged.Subscribe([&](int, int) { ++oldCoinEvents; });

    // Replaces the current profile while `old` is still referenced, so the replaced object has to
    // outlive the call. The text names only BestScore, and the missing members are accepted.
    Scores::LoadSave(Scores::StringToData(R"({"BestScore":9})"));
    Scores::Instance().SetCoin(10);
    old.OnCoinChanged.Unsubscribe(id);  // a screen that closes later unsubscribes from the old one

    EXPECT_EQ(Scores::Instance().BestScore, 9);
    EXPECT_EQ(Scores::Instance().Coin(), 10);
    // The coin write went to the new profile, so the listener left on the old one must not have
    // been called.
    EXPECT_EQ(oldCoinEvents, 0);
}

}  // namespace
