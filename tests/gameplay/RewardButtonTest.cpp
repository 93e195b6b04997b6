// The level's reward button and the rewarded videos' completions: coins for a watched video,
// paid at once when no video is ready, and nothing for a video closed early or reported for
// another place.
#include "gameplay/GameplayFixture.h"

#include "platform/ads/HouseRewardedVideo.h"
#include "profile/Scores.h"
#include "services/AdManager.h"
#include "services/Utilities.h"
#include "support/LogGuard.h"

namespace {

using UITemplate::AdLocation;
using UITemplate::AdManager;
using UITemplate::Scores;

class RewardButton : public GameplayFixture {
protected:
    void SetUp() override { OpenLevel(1, 1); }
    int Reward() const { return UITemplate::Utilities::AppInfo().RewardedVideoAmount; }
};

TEST_F(RewardButton, PaysAtOnceWithoutAVideoAndLoadsOneWhichTheNextTapPlays) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");  // the house video's load reports itself
    ASSERT_FALSE(AdManager::IsNonSkippableAdReady());
    EXPECT_EQ(TextOf("RewardButton", "Amount"), "+" + std::to_string(Reward()));
    Tap("RewardButton");
    EXPECT_EQ(Scores::Instance().Coin(), 50 + Reward());
    EXPECT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600)) << "a new video was asked for";
    game.Frames(60);
    EXPECT_EQ(TextOf("Coins", "Amount"), std::to_string(50 + Reward())) << "the bar counted to the new balance";

    Tap("RewardButton");
    Engine::HouseRewardedVideo* video = Engine::HouseRewardedVideo::Showing();
    ASSERT_NE(video, nullptr) << "with a video ready, the button plays it";
    EXPECT_EQ(Scores::Instance().Coin(), 50 + Reward()) << "and only its end pays";
    ASSERT_TRUE(game.FramesUntil([&] { return video->Watched(); }, 600));
    video->Close();
    EXPECT_EQ(Scores::Instance().Coin(), 50 + 2 * Reward()) << "watched to the end: paid once, the close pays nothing";
}

struct Completion {
    const char* name;
    AdLocation location;
    bool success;
    bool pays;
};

TEST_F(RewardButton, AVideosCompletionPaysOnlyASuccessForTheDefaultPlace) {
    const Completion cases[] = {
        {"watched to the end", AdLocation::Default, true, true},
        {"closed (also after a watched one)", AdLocation::Default, false, false},
        {"reported for the gameplay place", AdLocation::GamePlay, true, false},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Scores::Instance().Coin();
        AdManager::NonSkippableAdCompleted.Raise(c.location, c.success);
        EXPECT_EQ(Scores::Instance().Coin(), before + (c.pays ? Reward() : 0));
    }
}

}  // namespace
