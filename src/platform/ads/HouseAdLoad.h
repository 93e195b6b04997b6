// The loading every house advertisement does alike: after the configured delay it is either
// loaded or has failed, as the settings say, and reports it through the given calls.
#pragma once

#include "platform/ads/HouseAdsSettings.h"
#include "platform/ads/HouseAdsTimer.h"

#include <functional>
#include <string>

namespace Engine {

class HouseAdLoad {
public:
    // `settings` must outlive this object.
    explicit HouseAdLoad(const HouseAdsSettings& settings) : _settings(&settings) {}

    // Starts a load (a load in progress starts over). `loaded` or `failed` (with the reason) is
    // called from a routine step, never during this call.
    void Begin(std::function<void()> loaded, std::function<void(const std::string&)> failed);
    bool IsLoaded() const { return _loaded; }
    // The advertisement was used up (shown): it must load again before the next show.
    void Consume() { _loaded = false; }
    const HouseAdsSettings& Settings() const { return *_settings; }

private:
    const HouseAdsSettings* _settings;
    HouseAdsTimer _timer;
    bool _loaded = false;
};

}  // namespace Engine
