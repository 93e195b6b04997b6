// The house interstitial: a full-screen page between screens that closes by itself after the
// video time. The game creates one and never loads it; it is here so the SDK is complete.
#pragma once

#include "platform/ads/AdObjects.h"
#include "platform/ads/HouseAdLoad.h"

namespace Engine {

class HouseInterstitial : public InterstitialAd {
public:
    // `settings` must outlive the interstitial.
    explicit HouseInterstitial(const HouseAdsSettings& settings) : _load(settings) {}

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return _load.IsLoaded(); }
    void Show() override;

private:
    HouseAdLoad _load;
    HouseAdsTimer _closing;
};

}  // namespace Engine
