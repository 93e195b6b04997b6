// The advertising SDK as the game sees it: initialise, the request configuration, and the
// factories of the three advertisement kinds. The runner installs one (on the desktop the
// house-ads SDK, see HouseAdsSdk.h); tests install their own or tune the house ads.
#pragma once

#include "platform/ads/AdObjects.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // Prepares the SDK; `done` runs once it is ready (possibly during this call).
    virtual void Initialize(std::function<void()> done) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;

    // The installed SDK; without one, the house-ads SDK with its default settings.
    static AdsSdk& Current();
    // Installs the SDK the game uses from now on (not owned; null goes back to the default).
    static void Use(AdsSdk* sdk);
};

}  // namespace Engine
