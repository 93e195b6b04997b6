// A rewarded house video: a full-screen overlay that counts down the video's seconds with a
// progress bar; at the end the reward is reported and a close button appears. Closing before
// the end reports only the close. The overlay runs on real time, so a paused game does not
// hold it.
#pragma once

#include "platform/ads/AdObjects.h"
#include "platform/ads/HouseAdLoad.h"

namespace Engine {

class HouseVideoOverlay;

class HouseRewardedVideo : public RewardedAd {
public:
    // `settings` must outlive the video.
    explicit HouseRewardedVideo(const HouseAdsSettings& settings) : _load(settings) {}
    ~HouseRewardedVideo() override;

    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return _load.IsLoaded(); }
    void Show() override;

    // Takes the overlay away: Closed follows at once (after the reward when watched to the end).
    void Close();
    bool IsShowing() const { return _showing; }
    // True once the video ran to its end and the reward was reported.
    bool Watched() const { return _watched; }
    // Real seconds the video still runs (0 once watched) / runs in all.
    double SecondsLeft() const;
    double DurationSeconds() const { return _duration; }
    // The overlay was destroyed with its world: nothing is left to remove.
    void OverlayGone() { _overlay = nullptr; }

    // The video on the screen now, or null.
    static HouseRewardedVideo* Showing() { return _onScreen; }

private:
    void Finish();
    void RemoveOverlay();

    HouseAdLoad _load;
    HouseAdsTimer _playback;
    bool _showing = false;
    bool _watched = false;
    double _endsAt = 0.0;    // unscaled time at which the video ends
    double _duration = 0.0;  // real seconds, from the settings at Show
    HouseVideoOverlay* _overlay = nullptr;

    static inline HouseRewardedVideo* _onScreen = nullptr;
};

}  // namespace Engine
