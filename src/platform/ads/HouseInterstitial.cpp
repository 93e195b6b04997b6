// The house interstitial's load and its timed show.
#include "platform/ads/HouseInterstitial.h"

namespace Engine {

void HouseInterstitial::Load(const AdRequest& /*request*/) {
    _load.Begin([this] { Loaded.Raise(); }, [this](const std::string& reason) { FailedToLoad.Raise(reason); });
}

void HouseInterstitial::Show() {
    if (!_load.IsLoaded()) return;
    _load.Consume();
    Opening.Raise();
    _closing.Start(_load.Settings().videoSeconds, [this] { Closed.Raise(); });
}

}  // namespace Engine
