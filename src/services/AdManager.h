// The game's one door to advertising: the banner at the bottom of the screen, an interstitial
// (created, never loaded) and the rewarded video the player watches for a reward. Everything is
// class-wide; the component only starts the advertising once, when the first scene that holds
// it is created, and survives scene loads. The ads-removed switch (preference "EM_REMOVE_ADS")
// turns the banner and interstitial off for good; rewarded videos are not affected by it.
#pragma once

#include "platform/ads/AdObjects.h"
#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "services/AdLocation.h"

#include <memory>
#include <optional>

namespace UITemplate {

class AdManager : public Engine::Component {
    ENGINE_COMPONENT(AdManager)
public:
    static constexpr const char* AD_REMOVE_STATUS_PPKEY = "EM_REMOVE_ADS";
    static constexpr int AD_ENABLED = 1;
    static constexpr int AD_DISABLED = -1;

    // The advertisement units of the game's account, one per kind.
    static constexpr const char* INTERSTITIAL_UNIT_ID = "pathwell-house-interstitial";
    static constexpr const char* BANNER_UNIT_ID = "pathwell-house-banner";
    static constexpr const char* REWARDED_UNIT_ID = "pathwell-house-rewarded";

    // The component that started the advertising, or null.
    static AdManager* Instance() { return _instance; }

    // Raised by no operation of the game (kept for listeners of every advertisement kind).
    static inline Engine::Event<AdLocation> InterstitialAdCompleted;
    static inline Engine::Event<AdLocation, bool> RewardedAdCompleted;
    // A rewarded video earned its reward (true), or it closed (false). A video watched to the
    // end reports twice: true, then false. Listeners reward on true only.
    static inline Engine::Event<AdLocation, bool> NonSkippableAdCompleted;
    // The player removed the advertisements.
    static inline Engine::Event<> AdsRemoved;

    // Starts the SDK with child-directed, general-audience requests, creates the three
    // advertisements, loads and shows the banner and loads a rewarded video.
    static void Init();

    // True when the ads-removed switch is on.
    static bool IsAdRemoved();
    // Turns the switch on (stored at once) and takes the banner away; raises AdsRemoved.
    static void RemoveAds();
    // Turns the switch off again; the banner comes back only with the next LoadBannerAd.
    static void ResetRemoveAds();

    // Requests a banner (a new one after DestroyBannerAd); it shows once loaded.
    static void LoadBannerAd();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void DestroyBannerAd();
    static bool IsShowingBannerAd() { return true; }
    // True while a banner is on the screen (what the house banner draws).
    static bool IsBannerVisible();

    static void LoadInterstitialAd();
    static bool IsInterstitialAdReady();
    static void ShowInterstitialAd(AdLocation location);

    // Drops the current rewarded video and loads a new one.
    static void LoadNonSkippableAd();
    static bool IsNonSkippableAdReady();
    // Plays the rewarded video if one is ready, otherwise nothing; callers check
    // IsNonSkippableAdReady first and reward without a video when none is ready.
    static void ShowNonSkippableAd(AdLocation location);
    // How many rewarded videos were started (shown) in this run: with a video ready, the one
    // the next ShowNonSkippableAd starts is number NonSkippableAdsShown() + 1, so a caller knows
    // which video's completion is its own.
    static int NonSkippableAdsShown() { return _nonSkippableAdsShown; }
    static void LoadRewardedAd() { LoadNonSkippableAd(); }
    static bool IsRewardedAdReady() { return IsNonSkippableAdReady(); }
    // Starts loading a new rewarded video and shows nothing (no caller in the game).
    static void ShowRewardedAd(AdLocation location);

    // Back to a fresh process: no advertisements, no instance, every event empty (tests).
    static void Reset();

    // Becomes the instance and runs Init, or destroys its own object when one exists already.
    void Awake() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    static void CreateBanner();
    static void SubscribeBanner(Engine::BannerAd& banner);
    static void SubscribeInterstitial(Engine::InterstitialAd& ad);
    static void SubscribeNonSkippable(Engine::RewardedAd& ad);
    // A rewarded video covers the whole game: the level's board, timer and hint reveal stand
    // still (scaled time frozen) until it closes, then run on at the scale they had.
    static void FreezeGameTime();
    static void ResumeGameTime();

    static inline AdManager* _instance = nullptr;
    static inline std::unique_ptr<Engine::InterstitialAd> interstitial;
    static inline std::unique_ptr<Engine::BannerAd> bannerView;
    static inline std::unique_ptr<Engine::RewardedAd> nonSkippableAd;
    // The video replaced by the latest load, kept until the next one: its close is still being
    // reported when the close starts the new load.
    static inline std::unique_ptr<Engine::RewardedAd> _replacedNonSkippableAd;
    static inline std::optional<float> _timeScaleBeforeVideo;
    static inline int _nonSkippableAdsShown = 0;  // set while a video is up
};

}  // namespace UITemplate
