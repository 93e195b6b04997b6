// The advertising facade over the house-ads SDK, frame by frame: start-up, the rewarded video
// watched to the end or closed early, failed loads and shows, and the ads-removed switch.
#include "audio/SoundManager.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/ads/HouseRewardedVideo.h"
#include "platform/core/World.h"
#include "services/AdManager.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using UITemplate::AdLocation;
using UITemplate::AdManager;

// Runs the static AdManager facade over a HouseAdsSdk, with time advanced by game frames instead
// of a clock. The fixture installs the SDK, Start adds the AdManager component that begins the
// first loads, and Seconds moves the game on until a load or a video is due. Tests then look at
// the ready and visible flags, at the completion events gathered in `completed`, and at the log
// lines they announced. The SDK has to be in place before Start, and since the facade's state is
// static, each test clears it at the end.
constexpr float FRAME = TestSupport::GameHarness::FRAME_TIME;
// Waits of LOAD_DELAY + 0.1 land just after a load completes, and half of it lands while the load
// is still under way.
constexpr double LOAD_DELAY = 0.5;

// The game's own loop with no scene loaded (the house ads draw from prefabs of the game's UI),
// over an SDK of the test's own.
class Ads : public ::testing::Test {
protected:
    // The delay is set and the SDK installed before any AdManager exists, so its first loads
    // already go to this SDK with this delay.
    void SetUp() override {
        sdk.Settings().loadDelaySeconds = LOAD_DELAY;
        Engine::AdsSdk::Use(&sdk);
        completions = AdManager::NonSkippableAdCompleted.Subscribe(
            [this](AdLocation location, bool success) { completed.emplace_back(location, success); });
    }
    // The event is static and its handler holds `this`, so it must be released before the fixture
    // goes. Scene objects are destroyed while the SDK is still installed, and the SDK pointer is
    // cleared last because `sdk` is a member that dies with the fixture.
    void TearDown() override {
        AdManager::NonSkippableAdCompleted.Unsubscribe(completions);
        world.DestroySceneObjects();
        AdManager::Reset();
        Engine::AdsSdk::Use(nullptr);
    }

    void Start() { world.CreateObject("AdManager").AddComponent<AdManager>(); }
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 35.9999 gives 36
    // frames, where the cast alone would give 35.
    void Seconds(double seconds) { game.Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    // Starts the facade and waits until its first loads are done.
    void StartLoaded() {
        Start();
        Seconds(LOAD_DELAY + 0.1);
        // A failed ASSERT leaves only this helper. The calling test carries on and may report
        // further failures that follow from this one.
        ASSERT_TRUE(AdManager::IsNonSkippableAdReady());
    }

    TestSupport::LogGuard log;
    TestSupport::GameHarness game;
    // `world` and `prefs` refer into `game`, so they have to be declared after it.
    Engine::World& world = game.World();
    Engine::MemoryPreferences& prefs = game.Prefs();
    Engine::HouseAdsSdk sdk;
    std::vector<std::pair<AdLocation, bool>> completed;
    Engine::SubscriptionId completions = 0;
};

TEST_F(Ads, FreshInstallLoadsAndShowsTheBannerAndLoadsAVideoForChildren) {
    Start();
    EXPECT_FALSE(AdManager::IsAdRemoved());
    EXPECT_FALSE(AdManager::IsBannerVisible()) << "nothing is shown before the load completes";
    EXPECT_FALSE(AdManager::IsNonSkippableAdReady());
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_TRUE(AdManager::IsBannerVisible());
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady());
    EXPECT_TRUE(sdk.GetRequestConfiguration().tagForChildDirectedTreatment);
    EXPECT_EQ(sdk.GetRequestConfiguration().maxAdContentRating, Engine::MaxAdContentRating::G);
    // The switch reads as "not removed" when its key is absent, and asking for it must not create
    // the key.
    EXPECT_FALSE(prefs.HasKey(AdManager::AD_REMOVE_STATUS_PPKEY)) << "reading the switch stores nothing";
}

TEST_F(Ads, EachBannerLoadShowsTheNextHouseAdvertisement) {
    StartLoaded();
    // An object that does not exist and one that is inactive both count as not shown, so the check
    // also holds before a creative has been created.
    const auto shown = [this](const char* creative) {
        const Engine::GameObject* object = world.Find(creative);
        return object != nullptr && object->ActiveInHierarchy();
    };
    EXPECT_TRUE(shown("RotationMode"));
    EXPECT_FALSE(shown("DailyWheel"));
    AdManager::LoadBannerAd();
    // The new load is due at 0.5 seconds. This wait stops at 0.25, and the next one goes on to
    // 0.6, past the change of picture.
    Seconds(LOAD_DELAY / 2);
    EXPECT_TRUE(shown("RotationMode")) << "the banner keeps its picture while the next one loads";
    Seconds(LOAD_DELAY / 2 + 0.1);
    EXPECT_FALSE(shown("RotationMode"));
    EXPECT_TRUE(shown("DailyWheel"));
    AdManager::HideBannerAd();
    EXPECT_FALSE(shown("DailyWheel")) << "a hidden banner draws nothing";
}

// One viewing raises two events: success when the reward is earned, failure when the video is
// closed. A listener therefore can't treat the failure as cancelling the reward. The location
// given to the show call is GamePlay, yet both events carry Default.
TEST_F(Ads, VideoWatchedToTheEndReportsSuccessThenFailureAndANewVideoLoads) {
    StartLoaded();
    log.Expect("NonSkippable Video opened");
    log.Expect("NonSkippable Video finished");
    AdManager::ShowNonSkippableAd(AdLocation::GamePlay);
    ASSERT_NE(Engine::HouseAdsSdk::ShowingVideo(), nullptr);
    EXPECT_FALSE(AdManager::IsNonSkippableAdReady()) << "the video on the screen is used up";
    // Stops half a second before the end. The 1.0 second that follows runs half a second past it.
    Seconds(sdk.Settings().videoSeconds - 0.5);
    EXPECT_TRUE(completed.empty()) << "no reward before the end";
    Seconds(1.0);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(Engine::HouseAdsSdk::ShowingVideo()->Watched());

    // A video watched to its end stays on the screen until it is closed, and it is this close that
    // starts the next load.
    Engine::HouseAdsSdk::ShowingVideo()->Close();
    const std::vector<std::pair<AdLocation, bool>> expected{{AdLocation::Default, true}, {AdLocation::Default, false}};
    EXPECT_EQ(completed, expected) << "success when earned, then failure when closed, both at Default";
    EXPECT_EQ(Engine::HouseAdsSdk::ShowingVideo(), nullptr);
    EXPECT_FALSE(AdManager::IsNonSkippableAdReady());
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady()) << "closing loads the next video";
}

TEST_F(Ads, VideoClosedEarlyReportsOnlyTheFailure) {
    StartLoaded();
    log.Expect("NonSkippable Video opened");
    AdManager::ShowNonSkippableAd(AdLocation::Default);
    Seconds(2.0);
    Engine::HouseAdsSdk::ShowingVideo()->Close();
    // Runs a whole video length after the close, so a success still pending from the closed video
    // would show up in `completed`.
    Seconds(sdk.Settings().videoSeconds);
    const std::vector<std::pair<AdLocation, bool>> expected{{AdLocation::Default, false}};
    EXPECT_EQ(completed, expected);
}

// The show call comes before the first load is done. It is dropped and not kept for later: load
// time plus video time go by without a completion.
TEST_F(Ads, ShowingWithoutAReadyVideoDoesNothing) {
    Start();
    AdManager::ShowNonSkippableAd(AdLocation::GamePlay);
    EXPECT_EQ(Engine::HouseAdsSdk::ShowingVideo(), nullptr);
    Seconds(LOAD_DELAY + sdk.Settings().videoSeconds);
    EXPECT_TRUE(completed.empty());
}

TEST_F(Ads, FailedLoadIsLoggedAndNotRetried) {
    sdk.Settings().failLoads = true;
    log.Expect("NonSkippable Video failed to load");
    log.Expect("banner failed");
    Start();
    Seconds(LOAD_DELAY * 4);
    EXPECT_FALSE(AdManager::IsNonSkippableAdReady());
    EXPECT_FALSE(AdManager::IsBannerVisible());
    // With no video loaded the show call raises no event, not even a failure.
    AdManager::ShowNonSkippableAd(AdLocation::Default);
    EXPECT_TRUE(completed.empty());

    // The settings are changed on the SDK in use, so the next load follows the new value, and the
    // earlier failure does not block it.
    sdk.Settings().failLoads = false;
    AdManager::LoadNonSkippableAd();
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady()) << "a load asked for later succeeds";
}

TEST_F(Ads, FailedShowIsLoggedAndRaisesNothing) {
    StartLoaded();
    // Set after StartLoaded, so the load succeeds and only the show fails. Code that waits for a
    // completion event gets none in this case.
    sdk.Settings().failShows = true;
    log.Expect("NonSkippable Video failed to show");
    AdManager::ShowNonSkippableAd(AdLocation::Default);
    Seconds(sdk.Settings().videoSeconds + 1.0);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Engine::HouseAdsSdk::ShowingVideo(), nullptr);
}

TEST_F(Ads, RemovingAdsTakesTheBannerAwayForGoodButKeepsRewardedVideos) {
    StartLoaded();
    int removedEvents = 0;
    AdManager::AdsRemoved.Subscribe([&removedEvents] { ++removedEvents; });
    log.Expect("******* REMOVING ADS... *******");
    AdManager::RemoveAds();
    EXPECT_TRUE(AdManager::IsAdRemoved());
    // The switch is written to the preferences, which is what lets it outlast the running program.
    EXPECT_EQ(prefs.GetInt(AdManager::AD_REMOVE_STATUS_PPKEY), AdManager::AD_DISABLED);
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_EQ(removedEvents, 1);

    log.Expect("ShowBannerAd FAILED: Ads were removed.");
    log.Expect("ShowInterstitialAd FAILED: Ads were removed.");
    AdManager::ShowBannerAd();
    AdManager::ShowInterstitialAd(AdLocation::Default);
    // Besides the refused show, a fresh load must not bring the banner back either, so the load
    // delay is waited out before looking again.
    AdManager::LoadBannerAd();
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_FALSE(AdManager::IsBannerVisible());

    log.Expect("NonSkippable Video opened");
    AdManager::ShowNonSkippableAd(AdLocation::Default);
    EXPECT_NE(Engine::HouseAdsSdk::ShowingVideo(), nullptr) << "rewarded videos ignore the switch";
}

TEST_F(Ads, RemovedAdsStayRemovedAfterARestart) {
    // Writing the stored value before Start stands for an earlier run that removed the ads.
    // Start-up then logs the refused banner but loads the rewarded video as usual.
    prefs.SetInt(AdManager::AD_REMOVE_STATUS_PPKEY, AdManager::AD_DISABLED);
    log.Expect("ShowBannerAd FAILED: Ads were removed.");
    Start();
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady());
}

// The reset writes AD_ENABLED but starts no load of its own. The first wait of 0.6 seconds shows
// that nothing comes by itself, and the same wait after LoadBannerAd shows the banner.
TEST_F(Ads, ResettingTheSwitchBringsTheBannerBackWithTheNextLoadOnly) {
    StartLoaded();
    log.Expect("******* REMOVING ADS... *******");
    log.Expect("******* RESET REMOVE ADS STATUS... *******");
    AdManager::RemoveAds();
    AdManager::ResetRemoveAds();
    EXPECT_FALSE(AdManager::IsAdRemoved());
    EXPECT_EQ(prefs.GetInt(AdManager::AD_REMOVE_STATUS_PPKEY), AdManager::AD_ENABLED);
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_FALSE(AdManager::IsBannerVisible());
    AdManager::LoadBannerAd();
    Seconds(LOAD_DELAY + 0.1);
    EXPECT_TRUE(AdManager::IsBannerVisible()) << "the removed banner comes back with a load";
}

// Start-up asks for a banner and a rewarded video only, so an interstitial is still not ready
// after the time a load takes, and showing it is refused with a log line.
TEST_F(Ads, InterstitialIsNeverLoaded) {
    Start();
    Seconds(LOAD_DELAY + 0.1);
    log.Expect("ShowInterstitialAd FAILED: Interstitial ad is not loaded.");
    EXPECT_FALSE(AdManager::IsInterstitialAdReady());
    AdManager::ShowInterstitialAd(AdLocation::Default);
}

TEST_F(Ads, AnInterstitialLoadedOnRequestMutesTheSoundWhileItShows) {
    StartLoaded();
    std::vector<bool> mutes;
    const Engine::SubscriptionId muting = UITemplate::SoundManager::MuteAction.Subscribe([&mutes](bool mute) { mutes.push_back(mute); });
    log.Expect("Interstitial loaded");
    log.Expect("Interstitial opened");
    log.Expect("Interstitial closed");
    AdManager::LoadInterstitialAd();
    Seconds(LOAD_DELAY + 0.1);
    ASSERT_TRUE(AdManager::IsInterstitialAdReady());
    AdManager::ShowInterstitialAd(AdLocation::Default);
    // No frame runs between the show call and this check, so the mute has to be sent within the
    // call.
    EXPECT_EQ(mutes, std::vector<bool>{true});
    // Nothing here closes the interstitial: it ends by itself after `videoSeconds`, and that end
    // sends the unmute.
    Seconds(sdk.Settings().videoSeconds + 0.1);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(AdManager::IsInterstitialAdReady()) << "an interstitial shows once";
    // The handler refers to the local `mutes`, while MuteAction is static and outlives this test.
    UITemplate::SoundManager::MuteAction.Unsubscribe(muting);
}

// The extra manager is gone one frame after it was added. Instance() still gives the first one,
// whose loaded video stays ready.
TEST_F(Ads, ASecondManagerDestroysItselfAndStartsNothing) {
    StartLoaded();
    AdManager* first = AdManager::Instance();
    world.CreateObject("AnotherAdManager").AddComponent<AdManager>();
    Seconds(FRAME);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(world.Find("AnotherAdManager"), nullptr);
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady()) << "the ready video was not replaced";
}

}  // namespace
