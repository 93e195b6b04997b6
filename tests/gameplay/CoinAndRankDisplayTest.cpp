// The coin display counting to each new balance and the rank gauges sweeping to new progress,
// on a level's bottom bar and its result dialog, frame by frame in real time.
#include "gameplay/GameplayFixture.h"

#include "platform/core/Time.h"
#include "platform/ui/UiImage.h"
#include "profile/CoinsDisplayer.h"
#include "profile/RankDisplayer.h"
#include "profile/Scores.h"

#include <string>
#include <vector>

namespace {

using UITemplate::CoinsDisplayer;
using UITemplate::RankDisplayer;
using UITemplate::Scores;

// One reading of the count: `shown` is the whole number expected `elapsed` seconds after the
// balance went from `from` to `to`.
struct CountCase {
    const char* name;
    int from;
    int to;
    float elapsed;
    int shown;
};

TEST(CoinCount, StepsLinearlyAndTruncatesTowardsZero) {
    // Half way between 50 and 65 is 57.5, which must show as 57 in both directions. Truncation
    // also lets a count down reach its end early: at 0.99 s, 65 - 14.85 = 50.15 already shows 50.
    const CountCase cases[] = {
        {"start", 50, 65, 0.0f, 50},          {"half way up", 50, 65, 0.5f, 57},
        {"half way down", 65, 50, 0.5f, 57},  {"just before the end down", 65, 50, 0.99f, 50},
        {"the second has passed", 50, 65, 1.0f, 65}, {"long after", 50, 65, 3.0f, 65},
        {"a count to zero", 15, 0, 0.5f, 7},  {"no change", 40, 40, 0.5f, 40},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(CoinsDisplayer::CountedValue(c.from, c.to, c.elapsed), c.shown) << c.name;
    }
}

// `t` is the fraction of the sweep done, from 0 to 1; `from`, `to` and `value` are gauge fills,
// where 1 is full.
struct SweepCase {
    const char* name;
    float from;
    float to;
    float t;
    float value;
};

TEST(RankSweep, RisesPlainlyOrWrapsThroughFullOnARankUp) {
    // A target below the start means a rank-up: the sweep aims at `to` + 1 and drops 1 once past
    // full. From 0.6667 to 0.1111 it covers 0.4444, so t = 0.5 gives 0.8889 and t = 0.9 gives
    // 1.0667, shown as 0.0667.
    const SweepCase cases[] = {
        {"plain start", 0.0f, 0.6667f, 0.0f, 0.0f},
        {"plain half way", 0.0f, 0.6667f, 0.5f, 0.33335f},
        {"plain end", 0.0f, 0.6667f, 1.0f, 0.6667f},
        {"rank-up before full", 0.6667f, 0.1111f, 0.5f, 0.0f + (0.6667f + (1.1111f - 0.6667f) * 0.5f)},
        {"rank-up past full wraps", 0.6667f, 0.1111f, 0.9f, 0.6667f + (1.1111f - 0.6667f) * 0.9f - 1.0f},
        {"rank-up ends exactly at the new progress", 0.6667f, 0.1111f, 1.0f, 0.1111f},
        {"rank-up to empty ends at 0, not 1", 0.6667f, 0.0f, 1.0f, 0.0f},
    };
    for (const SweepCase& c : cases) {
        const float value = RankDisplayer::SweptValue(c.from, c.to, c.t);
        EXPECT_NEAR(value, c.value, 1e-5f) << c.name;
        // Full must already have wrapped to 0, which a rank-up to empty reaches exactly at t = 1.
        EXPECT_LT(value, 1.0f) << c.name;
    }
}

class Displays : public GameplayFixture {
protected:
    std::string Coins() { return TextOf("Coins", "Amount"); }

    // The coin text of every frame until the count has surely ended (the frame of the change
    // first), with the frame in which it first showed the new balance.
    std::vector<int> CountFrames(int to, int* firstFinal) {
        // Index 0 is the first frame after the write. Eighty frames are about 1.33 s at 60 frames
        // a second, enough to see the count end and stay put; `firstFinal` remains -1 if the
        // balance never shows.
        std::vector<int> shown;
        *firstFinal = -1;
        Scores::Instance().SetCoin(to);
        for (int frame = 0; frame < 80; ++frame) {
            game.Frames(1);
            shown.push_back(std::stoi(Coins()));
            if (*firstFinal < 0 && shown.back() == to) *firstFinal = frame;
        }
        return shown;
    }
};

struct DisplayCase {
    const char* name;
    int from;
    int to;
};

TEST_F(Displays, TheBarCountsToEachNewBalanceOverOneSecondUpAndDown) {
    OpenLevel(1, 1);
    ASSERT_EQ(Coins(), "50") << "the balance shows from the first frame";
    // The cases share one level and each starts at the balance the previous one ended on, so their
    // order matters; the check of `from` below stops the test if that chain breaks.
    const DisplayCase cases[] = {{"up", 50, 65}, {"down", 65, 50}, {"down to zero", 50, 0}};
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::stoi(Coins()), c.from);
        int firstFinal = -1;
        const std::vector<int> shown = CountFrames(c.to, &firstFinal);
        int between = 0;
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_TRUE(c.to > c.from ? shown[i] >= shown[i - 1] : shown[i] <= shown[i - 1]) << "frame " << i;
            // Counts frames, not distinct values: a change of 15 has only 14 values in between,
            // each held for about four frames.
            if (shown[i] != c.from && shown[i] != c.to) ++between;
        }
        EXPECT_GE(between, 10) << "steps through the values in between";
        // The lower bound leaves room for truncation on the way down: 65 to 50 first shows 50
        // after 14/15 of a second, around frame 56, while a count up needs the full second.
        EXPECT_GE(firstFinal, 50) << "takes about a second at 60 frames a second";
        EXPECT_LE(firstFinal, 62);
        EXPECT_EQ(shown.back(), c.to);
    }
}

TEST_F(Displays, APausedGameCountsAtTheSameSpeed) {
    OpenLevel(1, 1);
    // With scaled time stopped, the count can only finish within the same frame limits if it runs
    // on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    int firstFinal = -1;
    const std::vector<int> shown = CountFrames(80, &firstFinal);
    EXPECT_GE(firstFinal, 50);
    EXPECT_LE(firstFinal, 62);
    EXPECT_EQ(shown.back(), 80);
}

TEST_F(Displays, AWriteOfTheSameBalanceShowsItThroughout) {
    OpenLevel(1, 1);
    int firstFinal = -1;
    // Start and target are equal here, so a count restarted from 0 or from any other value would
    // show up in one of the 80 frames.
    for (int value : CountFrames(50, &firstFinal)) EXPECT_EQ(value, 50);
}

TEST_F(Displays, ADisplayOpenedAfterChangesShowsTheCurrentValuesWithoutAnimating) {
    // The profile changes before the level is opened, so no display exists yet that could count or
    // sweep from the old values.
    UITemplate::GameScores& profile = Scores::Instance();
    profile.SetCoin(123);
    profile.AddStar(2);
    profile.AddStar(2);  // rank 2, 1 of 9
    OpenLevel(1, 1);
    EXPECT_EQ(Coins(), "123");
    WinFirstLevel();
    // A failed assertion inside WinFirstLevel returns only from that helper; without this check
    // the lookup below could dereference a missing dialog.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf("LevelCompletedDialog", "Card/Rank/Number"), "2");
    const auto* gauge = Find("LevelCompletedDialog")->FindChild("Card/Rank/Gauge")->GetComponent<Engine::UiImage>();
    EXPECT_NEAR(gauge->fillAmount, 1.0f / 9.0f, 1e-6f) << "before the level's own star comes in";
}

}  // namespace
