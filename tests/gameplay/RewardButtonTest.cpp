// The level's reward button and the rewarded videos' completions: coins for a watched video,
// paid at once when no video is ready, and nothing for a video closed early, reported for
// another place or asked for by the hint button.
#include "gameplay/GameplayFixture.h"

#include "platform/ads/HouseAdsSdk.h"
#include "platform/ads/HouseRewardedVideo.h"
#include "profile/Scores.h"
#include "services/AdManager.h"
#include "services/Utilities.h"
#include "support/LogGuard.h"
#include "ui_state/GameEvents.h"

namespace {

using UITemplate::AdLocation;
using UITemplate::AdManager;
using UITemplate::Scores;

// Each test begins with a level already open and measures payments as differences in the Scores
// balance. Real taps start the videos, and HouseRewardedVideo::Showing() gives the one on screen,
// or null when there is none.
class RewardButton : public GameplayFixture {
protected:
    void SetUp() override { OpenLevel(1, 1); }
    // Read from the app info on each call, so the expectations follow the configured amount
    // instead of repeating a number.
    int Reward() const { return UITemplate::Utilities::AppInfo().RewardedVideoAmount; }
};

// Two taps take the two paths in turn. With a reward of R the balance goes from 50 to 50 + R at
// the first tap, stays there while the video plays, and ends at 50 + 2R.
TEST_F(RewardButton, PaysAtOnceWithoutAVideoAndLoadsOneWhichTheNextTapPlays) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");  // the house video's load reports itself
    // With a video already loaded the first tap would play it instead of paying, and the checks
    // below would follow the wrong path.
    ASSERT_FALSE(AdManager::IsNonSkippableAdReady());
    EXPECT_EQ(TextOf("RewardButton", "Amount"), "+" + std::to_string(Reward()));
    Tap("RewardButton");
    EXPECT_EQ(Scores::Instance().Coin(), 50 + Reward());
    // The test itself never asks for a load here, so a video becoming ready must come from the
    // tap.
    EXPECT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600)) << "a new video was asked for";
    // The balance changes with the tap but its label counts up over several frames, so the text is
    // read only after a pause.
    game.Frames(60);
    EXPECT_EQ(TextOf("Coins", "Amount"), std::to_string(50 + Reward())) << "the bar counted to the new balance";

    Tap("RewardButton");
    Engine::HouseRewardedVideo* video = Engine::HouseRewardedVideo::Showing();
    ASSERT_NE(video, nullptr) << "with a video ready, the button plays it";
    EXPECT_EQ(Scores::Instance().Coin(), 50 + Reward()) << "and only its end pays";
    // Closing before this holds would be the closed-early case, which pays nothing.
    ASSERT_TRUE(game.FramesUntil([&] { return video->Watched(); }, 600));
    video->Close();
    EXPECT_EQ(Scores::Instance().Coin(), 50 + 2 * Reward()) << "watched to the end: paid once, the close pays nothing";
}

// One row describes a completion raised by hand, and whether the balance may grow by one reward
// because of it.
struct Completion {
    const char* name;
    bool askedByTheButton;  // the button's tap is playing the video
    AdLocation location;
    bool success;
    bool pays;
};

// Raising the event directly lets place and success be combined freely, without playing a video
// through for every row.
TEST_F(RewardButton, AVideosCompletionPaysOnlyASuccessForTheDefaultPlaceOfItsOwnVideo) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");
    const Completion cases[] = {
        {"watched to the end", true, AdLocation::Default, true, true},
        {"closed early", true, AdLocation::Default, false, false},
        {"reported for the gameplay place", true, AdLocation::GamePlay, true, false},
        {"a video the button did not ask for", false, AdLocation::Default, true, false},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(c.name);
        // A video must be ready before the tap, or the button would pay at once instead of playing
        // one.
        AdManager::LoadNonSkippableAd();
        ASSERT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600));
        if (c.askedByTheButton) Tap("RewardButton");
        // Read after the tap, so the difference holds only what the completion and the later close
        // pay.
        const int before = Scores::Instance().Coin();
        AdManager::NonSkippableAdCompleted.Raise(c.location, c.success);
        EXPECT_EQ(Scores::Instance().Coin(), before + (c.pays ? Reward() : 0));
        // A row that tapped may still have its video on screen. Closing it keeps it out of the
        // next row and shows that the close adds no second payment.
        if (Engine::HouseRewardedVideo* video = Engine::HouseRewardedVideo::Showing()) video->Close();
        EXPECT_EQ(Scores::Instance().Coin(), before + (c.pays ? Reward() : 0)) << "the close pays nothing";
    }
}

// The level carries two video buttons: the reward button pays coins, the hint button a hint.
// A video watched from one of them pays that button's reward only, once.
struct WatchedFrom {
    const char* button;
    int coins;  // multiples of the video reward
    int hints;
};

// Coins and hints are both checked for both buttons, so a video paying the two rewards together
// fails. The reward button must give one reward and 0 hints, the hint button 0 coins and 1 hint.
TEST_F(RewardButton, AVideoWatchedFromOneButtonPaysOnlyThatButtonsReward) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");
    const WatchedFrom cases[] = {{"RewardButton", 1, 0}, {"VideoHintButton", 0, 1}};
    for (const WatchedFrom& c : cases) {
        SCOPED_TRACE(c.button);
        AdManager::LoadNonSkippableAd();
        ASSERT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600));
        int hints = 0;
        const Engine::SubscriptionId counting = UITemplate::GameEvents::OnHintAction.Subscribe([&] { ++hints; });
        const int before = Scores::Instance().Coin();
        Tap(c.button);
        Engine::HouseRewardedVideo* video = Engine::HouseRewardedVideo::Showing();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(game.FramesUntil([&] { return video->Watched(); }, 600));
        video->Close();
        // Gives a reward handed out shortly after the close time to arrive before the counts are
        // compared.
        game.Frames(2);
        // The callback holds a reference to this pass's `hints`, so it has to go before that
        // variable does.
        UITemplate::GameEvents::OnHintAction.Unsubscribe(counting);
        EXPECT_EQ(Scores::Instance().Coin(), before + c.coins * Reward());
        EXPECT_EQ(hints, c.hints);
    }
}

// The hint button's request ends without a video. If it were still remembered, the next completion
// would be taken for a hint and the coins would be missing.
TEST_F(RewardButton, AHintVideoThatFailedToShowDoesNotClaimTheNextCoinVideo) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");
    log.Expect("NonSkippable Video failed to show");
    Engine::HouseAdsSettings& settings = Engine::HouseAdsSdk::Default().Settings();
    // A copy, while `settings` refers to the SDK's own object, so the assignment further down can
    // undo the change.
    const Engine::HouseAdsSettings saved = settings;
    settings.failShows = true;
    AdManager::LoadNonSkippableAd();
    ASSERT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600));
    Tap("VideoHintButton");
    game.Frames(2);
    ASSERT_EQ(Engine::HouseRewardedVideo::Showing(), nullptr) << "the hint button's video did not show";
    // Put back before the second load, so that the coin video can be shown.
    settings = saved;

    AdManager::LoadNonSkippableAd();
    ASSERT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 600));
    // Counting starts after the failed attempt, so it covers the coin video alone.
    int hints = 0;
    const Engine::SubscriptionId counting = UITemplate::GameEvents::OnHintAction.Subscribe([&] { ++hints; });
    const int before = Scores::Instance().Coin();
    Tap("RewardButton");
    Engine::HouseRewardedVideo* video = Engine::HouseRewardedVideo::Showing();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(game.FramesUntil([&] { return video->Watched(); }, 600));
    video->Close();
    game.Frames(2);
    UITemplate::GameEvents::OnHintAction.Unsubscribe(counting);
    EXPECT_EQ(Scores::Instance().Coin(), before + Reward());
    EXPECT_EQ(hints, 0) << "the coin video is not the hint button's";
}

}  // namespace
