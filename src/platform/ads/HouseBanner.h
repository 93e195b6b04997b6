// The house banner: a strip at the bottom (or top) of the screen advertising another part of
// the game. It loads like any advertisement and is on the screen while shown.
#pragma once

#include "platform/ads/AdObjects.h"
#include "platform/ads/HouseAdLoad.h"

namespace Engine {

class HouseBanner : public BannerAd {
public:
    // `settings` must outlive the banner.
    HouseBanner(const HouseAdsSettings& settings, AdSize size, AdPosition position)
        : _load(settings), _size(size), _position(position) {}

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool IsShown() const override { return _wanted && _load.IsLoaded() && !_destroyed; }

    AdPosition Position() const { return _position; }
    AdSize Size() const { return _size; }

private:
    HouseAdLoad _load;
    AdSize _size;
    AdPosition _position;
    bool _wanted = false;  // Show was asked for and Hide not since
    bool _destroyed = false;
};

}  // namespace Engine
