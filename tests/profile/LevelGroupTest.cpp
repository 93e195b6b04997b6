// Level-group statistics: the preference keys, recording completions, and the time texts.

#include "platform/app/PlayerPrefs.h"
#include "platform/prefs/MemoryPreferences.h"
#include "profile/CompletionTimeText.h"
#include "profile/LevelGroup.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using UITemplate::LevelGroup;

// PlayerPrefs is shared by the whole process, so each test points it at a store of its own; the
// test framework builds a new fixture per test, and no counts carry over.
class GroupStatistics : public ::testing::Test {
protected:
    void SetUp() override { Engine::PlayerPrefs::Use(&prefs); }
    // The store is a member and dies with the fixture, so the shared pointer must be cleared first
    // or it would dangle into the next test.
    void TearDown() override { Engine::PlayerPrefs::Use(nullptr); }

    // The statistics live in the preferences, not in the group, so two groups made here from the
    // same name read the same numbers.
    static LevelGroup Named(const char* name) {
        LevelGroup group;
        group.LevelGroupName = name;
        return group;
    }

    Engine::MemoryPreferences prefs;
};

TEST_F(GroupStatistics, KeysUseTheUpperCasedGroupName) {
    struct Case {
        const char* name;
        const char* completedKey;
        const char* averageKey;
    };
    // Just the name is upper-cased, the prefix keeps its case, and an inner space stays. An empty
    // name leaves the bare prefix as the key.
    const Case cases[] = {
        {"Easy", "Completed_EASY", "AverageTime_EASY"},
        {"Hard", "Completed_HARD", "AverageTime_HARD"},
        {"HARD", "Completed_HARD", "AverageTime_HARD"},
        {"Fizik 2", "Completed_FIZIK 2", "AverageTime_FIZIK 2"},  // i becomes I whatever the language
        {"", "Completed_", "AverageTime_"},
    };
    for (const Case& c : cases) {
        const LevelGroup group = Named(c.name);
        EXPECT_EQ(group.CompletedLevelKey(), c.completedKey) << c.name;
        EXPECT_EQ(group.AverageTimeKey(), c.averageKey) << c.name;
    }
}

TEST_F(GroupStatistics, GroupsWhoseNamesDifferOnlyInCaseShareTheirStatistics) {
    // Written under one spelling and read under two others: the counter becomes 4 and the average
    // 20 / 4 = 5.
    Named("Hard").SetLevelCompleted(4, 20.0f);
    EXPECT_EQ(Named("HARD").CompletedLevel(), 4);
    EXPECT_FLOAT_EQ(Named("hArD").AverageCompletedTime(), 5.0f);
}

TEST_F(GroupStatistics, CompletionsRaiseTheCounterAndWeightTheAverageByIt) {
    const LevelGroup group = Named("Easy");
    EXPECT_EQ(group.CompletedLevel(), 0);
    EXPECT_EQ(group.AverageCompletedTime(), 0.0f);

    // The counter goes up to 2 first and then divides: (0 * 1 + 30) / 2 = 15.
    group.SetLevelCompleted(2, 30.0f);
    EXPECT_EQ(group.CompletedLevel(), 2);
    EXPECT_FLOAT_EQ(group.AverageCompletedTime(), 15.0f);

    // Level 1 is below the counter, which stays 2, but its time still counts: (15 * 1 + 40) / 2 =
    // 27.5.
    group.SetLevelCompleted(1, 40.0f);
    EXPECT_EQ(group.CompletedLevel(), 2) << "a lower level never lowers the counter";
    EXPECT_FLOAT_EQ(group.AverageCompletedTime(), 27.5f);
    EXPECT_EQ(prefs.GetInt("Completed_EASY"), 2);
    EXPECT_FLOAT_EQ(prefs.GetFloat("AverageTime_EASY"), 27.5f);
}

TEST_F(GroupStatistics, LevelZeroOnACounterOfZeroLeavesTheAverageAsItWas) {
    const LevelGroup group = Named("Easy");
    // With level and counter both 0 the average would be divided by zero; a stored value other
    // than 0 shows that it is left untouched.
    prefs.SetFloat("AverageTime_EASY", 12.5f);

    group.SetLevelCompleted(0, 30.0f);

    EXPECT_EQ(group.CompletedLevel(), 0);
    EXPECT_FLOAT_EQ(group.AverageCompletedTime(), 12.5f);
}

TEST(CompletionTimeText, AverageTimeHasTwoDigitMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Fractions are cut, not rounded, so 59.999 stays at 59 seconds. Minutes run on past the hour:
    // 3700 = 61 * 60 + 40, and 6000 gives three digits.
    const Case cases[] = {
        {0.0f, "00 : 00"}, {125.9f, "02 : 05"}, {59.999f, "00 : 59"}, {3700.0f, "61 : 40"}, {6000.0f, "100 : 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(UITemplate::AverageTimeText(c.seconds), c.expected) << c.seconds << " s";
}

TEST(CompletionTimeText, StatisticTimeKeepsTheHourInTheMinutesAndTwoDigitSeconds) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // 125.9 still drops its fraction, yet 59.9996, a hair below the minute, carries over to 1:00
    // and not 0:60 or 0:59. 7325.4 is 122 * 60 + 5.4.
    const Case cases[] = {
        {0.0f, "0:00"}, {5.0f, "0:05"}, {125.9f, "2:05"}, {3700.0f, "61:40"}, {59.9996f, "1:00"}, {7325.4f, "122:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(UITemplate::StatisticTimeText(c.seconds), c.expected) << c.seconds << " s";
}

TEST_F(GroupStatistics, StoredAverageThatIsNoTimeShowsAsZeroWithALogLine) {
    // Put straight into the store, because the point is a bad value that is already there when the
    // average is read.
    prefs.SetFloat("AverageTime_EASY", std::numeric_limits<float>::infinity());
    TestSupport::LogGuard log;
    // The expectation has to be in place before the call that logs the line.
    log.Expect("AverageTime_EASY: stored average inf is not a completion time, using 0");

    EXPECT_EQ(Named("Easy").AverageCompletedTimeString(), "00 : 00");
}

}  // namespace
