// The advertising SDK of the desktop: it shows the game's own house advertisements. Loads
// complete after a configurable delay (or fail, when told to); the banner is a strip at the
// bottom of the screen; a rewarded video is a full-screen overlay that counts down and then
// offers its close button. Behaves like a phone SDK so the game's ad paths run unchanged.
#pragma once

#include "platform/ads/AdsSdk.h"
#include "platform/ads/HouseAdsSettings.h"

namespace Engine {

class HouseRewardedVideo;

class HouseAdsSdk : public AdsSdk {
public:
    explicit HouseAdsSdk(HouseAdsSettings settings = {}) : _settings(settings) {}

    void Initialize(std::function<void()> done) override;
    RequestConfiguration GetRequestConfiguration() const override { return _configuration; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override { _configuration = configuration; }

    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

    // Read by every load and show that starts after a change.
    HouseAdsSettings& Settings() { return _settings; }
    const HouseAdsSettings& Settings() const { return _settings; }

    // The SDK the game uses unless another is installed (AdsSdk::Use).
    static HouseAdsSdk& Default();

    // The rewarded video on the screen now, or null.
    static HouseRewardedVideo* ShowingVideo();

private:
    HouseAdsSettings _settings;
    RequestConfiguration _configuration;
};

}  // namespace Engine
