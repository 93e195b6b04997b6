// Loading a house advertisement: a delay, then success or the forced failure.
#include "platform/ads/HouseAdLoad.h"

namespace Engine {

void HouseAdLoad::Begin(std::function<void()> loaded, std::function<void(const std::string&)> failed) {
    _loaded = false;
    _timer.Start(_settings->loadDelaySeconds, [this, loaded = std::move(loaded), failed = std::move(failed)] {
        if (_settings->failLoads) {
            failed("no house advertisement available");
            return;
        }
        _loaded = true;
        loaded();
    });
}

}  // namespace Engine
