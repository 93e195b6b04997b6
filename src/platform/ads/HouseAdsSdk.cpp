// The house-ads SDK: its factories.
#include "platform/ads/HouseAdsSdk.h"

#include "platform/ads/HouseBanner.h"
#include "platform/ads/HouseInterstitial.h"
#include "platform/ads/HouseRewardedVideo.h"

namespace Engine {

void HouseAdsSdk::Initialize(std::function<void()> done) {
    // Runs `done` before returning, so the caller must have set up whatever `done` uses before
    // calling; an empty function is accepted.
    if (done) done();
}

std::unique_ptr<BannerAd> HouseAdsSdk::CreateBanner(const std::string& /*unitId*/, AdSize size, AdPosition position) {
    // The advertisement keeps a pointer to _settings, not a copy. The SDK must therefore outlive
    // what it creates, and a later change through Settings() also reaches advertisements that
    // already exist.
    return std::make_unique<HouseBanner>(_settings, size, position);
}

std::unique_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitial(const std::string& /*unitId*/) {
    return std::make_unique<HouseInterstitial>(_settings);
}

std::unique_ptr<RewardedAd> HouseAdsSdk::CreateRewarded(const std::string& /*unitId*/) {
    return std::make_unique<HouseRewardedVideo>(_settings);
}

HouseAdsSdk& HouseAdsSdk::Default() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid throughout play.
    static HouseAdsSdk sdk;
    return sdk;
}

HouseRewardedVideo* HouseAdsSdk::ShowingVideo() { return HouseRewardedVideo::Showing(); }

}  // namespace Engine
