// The advertising facade: the switch, the three advertisements and their event handlers.
#include "services/AdManager.h"

#include "audio/SoundManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"
#include "platform/core/Time.h"

namespace UITemplate {

// Keeps a banner, an interstitial and a rewarded video in class-wide state and connects each to
// the game through handlers subscribed right after it is created. Awake of the first component
// runs Init; from then on the advertisements' events drive the flow. A loaded banner shows itself,
// an opened video freezes game time, and a closed one resumes time, loads its successor and then
// tells the listeners. The stored removal switch is read afresh on each banner or interstitial
// load and show.
void AdManager::Init() {
    Engine::AdsSdk& sdk = Engine::AdsSdk::Current();
    sdk.Initialize([] {});
    Engine::RequestConfiguration configuration = sdk.GetRequestConfiguration();
    configuration.tagForChildDirectedTreatment = true;
    configuration.maxAdContentRating = Engine::MaxAdContentRating::G;
    sdk.SetRequestConfiguration(configuration);

    interstitial = sdk.CreateInterstitial(INTERSTITIAL_UNIT_ID);
    SubscribeInterstitial(*interstitial);
    CreateBanner();

    LoadBannerAd();
    ShowBannerAd();
    LoadNonSkippableAd();
}

bool AdManager::IsAdRemoved() {
    // A missing key reads as AD_ENABLED, so a new player sees advertisements. Only the exact value
    // -1 counts as removed; 0 or another number leaves them on.
    return Engine::PlayerPrefs::Store().GetInt(AD_REMOVE_STATUS_PPKEY, AD_ENABLED) == AD_DISABLED;
}

void AdManager::RemoveAds() {
    Engine::Log::Write("******* REMOVING ADS... *******");
    DestroyBannerAd();
    Engine::PlayerPrefs::Store().SetInt(AD_REMOVE_STATUS_PPKEY, AD_DISABLED);
    Engine::PlayerPrefs::Store().Flush();
    // Raised last, so listeners already find the switch stored and the banner gone.
    AdsRemoved.Raise();
}

void AdManager::ResetRemoveAds() {
    Engine::Log::Write("******* RESET REMOVE ADS STATUS... *******");
    Engine::PlayerPrefs::Store().SetInt(AD_REMOVE_STATUS_PPKEY, AD_ENABLED);
    Engine::PlayerPrefs::Store().Flush();
}

void AdManager::CreateBanner() {
    bannerView = Engine::AdsSdk::Current().CreateBanner(BANNER_UNIT_ID, Engine::AdSize::Banner(), Engine::AdPosition::Bottom);
    SubscribeBanner(*bannerView);
}

void AdManager::LoadBannerAd() {
    // Awake has to set _instance before it runs Init, otherwise Init's own banner request would
    // end here.
    if (IsAdRemoved() || !_instance) return;
    // A banner destroyed when the ads were removed comes back as a new one.
    if (!bannerView) CreateBanner();
    bannerView->Load(Engine::AdRequest{});
}

void AdManager::ShowBannerAd() {
    if (IsAdRemoved()) {
        Engine::Log::Write("ShowBannerAd FAILED: Ads were removed.");
        return;
    }
    if (bannerView) bannerView->Show();
}

void AdManager::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void AdManager::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
}

bool AdManager::IsBannerVisible() { return bannerView && bannerView->IsShown(); }

void AdManager::LoadInterstitialAd() {
    if (IsAdRemoved() || !interstitial) return;
    interstitial->Load(Engine::AdRequest{});
}

bool AdManager::IsInterstitialAdReady() { return interstitial && interstitial->IsLoaded(); }

void AdManager::ShowInterstitialAd(AdLocation /*location*/) {
    if (IsAdRemoved()) {
        Engine::Log::Write("ShowInterstitialAd FAILED: Ads were removed.");
    } else if (IsInterstitialAdReady()) {
        interstitial->Show();
    } else {
        Engine::Log::Write("ShowInterstitialAd FAILED: Interstitial ad is not loaded.");
    }
}

void AdManager::LoadNonSkippableAd() {
    // The Closed handler of the current video calls this method, so destroying that video here
    // would free the object whose event is still running. It is parked instead, and the assignment
    // frees the one parked by the load before: with videos A, B and C, loading C parks B and
    // destroys A.
    _replacedNonSkippableAd = std::move(nonSkippableAd);
    nonSkippableAd = Engine::AdsSdk::Current().CreateRewarded(REWARDED_UNIT_ID);
    SubscribeNonSkippable(*nonSkippableAd);
    nonSkippableAd->Load(Engine::AdRequest{});
}

bool AdManager::IsNonSkippableAdReady() { return nonSkippableAd && nonSkippableAd->IsLoaded(); }

void AdManager::ShowNonSkippableAd(AdLocation /*location*/) {
    if (!IsNonSkippableAdReady()) return;
    // Counted before Show, so a handler that runs during the call already sees this video's
    // number: with 2 shown so far, this one is number 3.
    ++_nonSkippableAdsShown;
    nonSkippableAd->Show();
}

void AdManager::ShowRewardedAd(AdLocation /*location*/) { LoadNonSkippableAd(); }

void AdManager::SubscribeBanner(Engine::BannerAd& banner) {
    // ShowBannerAd checks the removal switch again, which covers a switch turned on while the load
    // was under way. A finished load also shows a banner that was hidden in the meantime.
    banner.Loaded.Subscribe([] { ShowBannerAd(); });
    banner.FailedToLoad.Subscribe([](const std::string&) { Engine::Log::Write("banner failed"); });
    banner.Opening.Subscribe([] { Engine::Log::Write("banner opened"); });
    banner.LeftApplication.Subscribe([] { Engine::Log::Write("banner clicked"); });
}

void AdManager::SubscribeInterstitial(Engine::InterstitialAd& ad) {
    ad.Loaded.Subscribe([] { Engine::Log::Write("Interstitial loaded"); });
    ad.FailedToLoad.Subscribe([](const std::string&) { Engine::Log::Write("Interstitial failed"); });
    // An interstitial mutes the sound from opening to closing but leaves the time scale alone,
    // unlike the rewarded video.
    ad.Opening.Subscribe([] {
        Engine::Log::Write("Interstitial opened");
        SoundManager::SetMute(true);
    });
    ad.Closed.Subscribe([] {
        Engine::Log::Write("Interstitial closed");
        SoundManager::SetMute(false);
    });
    ad.LeftApplication.Subscribe([] { Engine::Log::Write("Interstitial clicked"); });
}

void AdManager::SubscribeNonSkippable(Engine::RewardedAd& ad) {
    ad.FailedToLoad.Subscribe([](const std::string&) { Engine::Log::Write("NonSkippable Video failed to load"); });
    ad.Loaded.Subscribe([] { Engine::Log::Write("NonSkippable Video loaded"); });
    ad.Opening.Subscribe([] {
        Engine::Log::Write("NonSkippable Video opened");
        FreezeGameTime();
    });
    ad.UserEarnedReward.Subscribe([] {
        Engine::Log::Write("NonSkippable Video finished");
        NonSkippableAdCompleted.Raise(AdLocation::Default, true);
    });
    ad.FailedToShow.Subscribe([](const std::string&) { Engine::Log::Write("NonSkippable Video failed to show"); });
    // The order matters. Time runs again before listeners are called, and the next video is
    // already requested when they hear of the close.
    ad.Closed.Subscribe([] {
        ResumeGameTime();
        LoadNonSkippableAd();
        NonSkippableAdCompleted.Raise(AdLocation::Default, false);
    });
}

void AdManager::FreezeGameTime() {
    // Only the first opening stores the scale. A second one before the close would read the 0 set
    // below, and ResumeGameTime would then leave the game frozen.
    if (!_timeScaleBeforeVideo) _timeScaleBeforeVideo = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.0f);
}

void AdManager::ResumeGameTime() {
    // Without a stored scale no video froze the time, so the current scale is left as it is.
    if (!_timeScaleBeforeVideo) return;
    Engine::Time::SetTimeScale(*_timeScaleBeforeVideo);
    _timeScaleBeforeVideo.reset();
}

void AdManager::Reset() {
    _instance = nullptr;
    _timeScaleBeforeVideo.reset();
    _nonSkippableAdsShown = 0;
    interstitial.reset();
    bannerView.reset();
    nonSkippableAd.reset();
    _replacedNonSkippableAd.reset();
    InterstitialAdCompleted = {};
    RewardedAdCompleted = {};
    NonSkippableAdCompleted = {};
    AdsRemoved = {};
}

void AdManager::Awake() {
    if (Engine::KeepFirstAcrossScenes(*this, _instance)) Init();
}

void AdManager::OnDestroy() {
    // A duplicate component that is destroyed must not clear the pointer to the one that started
    // the advertising.
    if (_instance == this) _instance = nullptr;
}

void AdManager::Register(Engine::ComponentRegistry& registry) { registry.Register<AdManager>([](auto&) {}); }

namespace {
// Adding the hook as the initialiser of a namespace constant registers Reset during static
// initialisation, without a call from elsewhere.
const bool registered = Engine::ResetHooks::Add("ad manager", AdManager::Reset);
}  // namespace

}  // namespace UITemplate
