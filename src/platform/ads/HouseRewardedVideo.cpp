// The rewarded house video: load, playback with its overlay, reward and close.
#include "platform/ads/HouseRewardedVideo.h"

#include "platform/ads/HouseVideoOverlay.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {

HouseRewardedVideo::~HouseRewardedVideo() {
    RemoveOverlay();
    if (_onScreen == this) _onScreen = nullptr;
}

void HouseRewardedVideo::Load(const AdRequest& /*request*/) {
    _load.Begin([this] { Loaded.Raise(); }, [this](const std::string& reason) { FailedToLoad.Raise(reason); });
}

void HouseRewardedVideo::Show() {
    if (!_load.IsLoaded() || _showing) return;
    // The load is used up before the outcome is known, so a show that fails also needs a new Load
    // before the next try.
    _load.Consume();
    if (!_load.Settings().failShows) _overlay = HouseVideoOverlay::Open(*this);
    if (!_overlay) {
        // The zero delay moves the failure into a routine step, so FailedToShow is not raised
        // while the caller is still inside Show.
        _playback.Start(0.0, [this] { FailedToShow.Raise("the house video could not be shown"); });
        return;
    }
    // The state is complete before Opening is raised, so a listener that asks for Showing() or
    // SecondsLeft() gets this video's values.
    _showing = true;
    _onScreen = this;
    _duration = _load.Settings().videoSeconds;
    _endsAt = Time::UnscaledTime() + _duration;
    _playback.Start(_duration, [this] { Finish(); });
    Opening.Raise();
}

void HouseRewardedVideo::Finish() {
    // Set before the overlay and the listeners are told, so both see the video as watched. The
    // video stays on the screen after the reward; Closed comes only from Close.
    _watched = true;
    if (_overlay) _overlay->ShowWatched();
    UserEarnedReward.Raise();
}

void HouseRewardedVideo::Close() {
    if (!_showing) return;
    _showing = false;
    // Stops a pending Finish, so closing early gives no reward. After the end nothing is pending
    // and this has no effect.
    _playback.Cancel();
    RemoveOverlay();
    if (_onScreen == this) _onScreen = nullptr;
    // A listener may drop this video: nothing of it is touched after the raise.
    Closed.Raise();
}

void HouseRewardedVideo::RemoveOverlay() {
    // Detach makes the overlay forget this video, so its later destruction does not call back
    // here.
    if (_overlay) _overlay->Detach();
    _overlay = nullptr;
}

double HouseRewardedVideo::SecondsLeft() const {
    if (!_showing || _watched) return 0.0;
    // Shown at time 100 for 5 seconds, the video ends at 105 and has 2.5 left at 102.5. The clamp
    // covers a frame past the end in which Finish has not run yet.
    return std::max(0.0, _endsAt - Time::UnscaledTime());
}

}  // namespace Engine
