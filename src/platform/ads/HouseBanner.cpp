// The house banner's load and visibility.
#include "platform/ads/HouseBanner.h"

namespace Engine {

void HouseBanner::Load(const AdRequest& /*request*/) {
    if (_destroyed) return;
    _load.Begin([this] { Loaded.Raise(); }, [this](const std::string& reason) { FailedToLoad.Raise(reason); });
}

void HouseBanner::Show() {
    if (!_destroyed) _wanted = true;
}

void HouseBanner::Hide() { _wanted = false; }

void HouseBanner::Destroy() {
    _destroyed = true;
    _wanted = false;
}

}  // namespace Engine
