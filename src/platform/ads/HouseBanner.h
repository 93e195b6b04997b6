// The house banner: a strip at the bottom of the screen advertising another part of the game
// (its creatives take turns, one per load). It loads like any advertisement and is drawn once a
// load has succeeded, while it is shown and not destroyed.
#pragma once

#include "platform/ads/AdObjects.h"
#include "platform/ads/HouseAdLoad.h"

#include <cstddef>

namespace Engine {

class HouseBannerView;

class HouseBanner : public BannerAd {
public:
    // `settings` must outlive the banner.
    HouseBanner(const HouseAdsSettings& settings, AdSize size, AdPosition position)
        : _load(settings), _size(size), _position(position) {}
    ~HouseBanner() override;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    // A banner that loads again keeps showing what it had until the new one has come.
    bool IsShown() const override { return _wanted && _hasContent && !_destroyed; }

    AdPosition Position() const { return _position; }
    AdSize Size() const { return _size; }
    // The creative the banner shows now, counted from 0 over all loads.
    size_t Creative() const { return _creative; }

private:
    // Brings what is drawn in line with IsShown.
    void UpdateView();
    void Tapped();

    HouseAdLoad _load;
    AdSize _size;
    AdPosition _position;
    bool _wanted = false;  // Show was asked for and Hide not since
    bool _destroyed = false;
    bool _hasContent = false;  // some load has succeeded
    size_t _creative = 0;
    size_t _loads = 0;
    HouseBannerView* _view = nullptr;
};

}  // namespace Engine
