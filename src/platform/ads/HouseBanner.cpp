// The house banner's load, visibility and taps.
#include "platform/ads/HouseBanner.h"

#include "platform/ads/HouseBannerView.h"
#include "platform/core/World.h"

namespace Engine {

HouseBanner::~HouseBanner() {
    // Close drops the view's `gone` call first, so the view does not call back into this banner
    // after it has been destroyed.
    if (_view) _view->Close();
}

void HouseBanner::Load(const AdRequest& /*request*/) {
    if (_destroyed) return;
    _load.Begin(
        [this] {
            _hasContent = true;
            // The first successful load shows creative 0, the second creative 1, and so on. The
            // number keeps growing; the view wraps it to the creatives it has. Failed loads do not
            // advance it.
            _creative = _loads++;
            UpdateView();
            Loaded.Raise();
        },
        [this](const std::string& reason) {
            UpdateView();
            FailedToLoad.Raise(reason);
        });
    UpdateView();
}

void HouseBanner::Show() {
    if (_destroyed) return;
    _wanted = true;
    UpdateView();
}

void HouseBanner::Hide() {
    _wanted = false;
    UpdateView();
}

void HouseBanner::Destroy() {
    _destroyed = true;
    _wanted = false;
    UpdateView();
}

void HouseBanner::UpdateView() {
    if (!IsShown()) {
        // Hiding only deactivates the strip, so a later Show reuses it. After Destroy it is closed
        // as well and the pointer dropped, because the object itself goes away at the end of the
        // frame.
        if (_view) _view->Owner().SetActive(false);
        if (_view && _destroyed) _view->Close();
        if (_destroyed) _view = nullptr;
        return;
    }
    if (!_view && World::HasCurrent()) {
        // The second call clears _view when the strip is destroyed from outside, for example with
        // its world; the next UpdateView that finds the banner shown then builds a new one. Open
        // may also return null, hence the check below.
        _view = HouseBannerView::Open([this] { Tapped(); }, [this] { _view = nullptr; });
    }
    if (!_view) return;
    _view->ShowCreative(_creative);
    _view->Owner().SetActive(true);
}

void HouseBanner::Tapped() {
    Opening.Raise();
    LeftApplication.Raise();
}

}  // namespace Engine
