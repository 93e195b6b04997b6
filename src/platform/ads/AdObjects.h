// The three kinds of advertisement an advertising SDK hands out: a banner strip, an interstitial
// and a rewarded video. Each reports what happens to it through its events, raised on the
// game's main thread. An object lives as long as its owner keeps it; dropping it cancels a load
// in progress and removes whatever it shows.
#pragma once

#include "platform/ads/AdRequest.h"
#include "platform/base/Event.h"

#include <string>

namespace Engine {

enum class AdPosition { Top = 0, Bottom = 1 };

// Width and height in density-independent units; the standard banner is 320 x 50.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {}; }
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    // Starts loading; Loaded or FailedToLoad follows (never during this call).
    virtual void Load(const AdRequest& request) = 0;
    // Shows the loaded banner; before it has loaded, it appears once it does.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Removes the banner for good; this object does nothing more afterwards.
    virtual void Destroy() = 0;
    // True while the banner is on the screen.
    virtual bool IsShown() const = 0;

    Event<> Loaded;
    Event<const std::string&> FailedToLoad;  // the reason
    Event<> Opening;                          // the player tapped it and it opened
    Event<> LeftApplication;                  // the tap took the player out of the game
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows it full-screen if loaded; otherwise nothing.
    virtual void Show() = 0;

    Event<> Loaded;
    Event<const std::string&> FailedToLoad;
    Event<> Opening;
    Event<> Closed;
    Event<> LeftApplication;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Plays the video full-screen if loaded; otherwise nothing. One object plays once.
    virtual void Show() = 0;

    Event<> Loaded;
    Event<const std::string&> FailedToLoad;
    Event<> Opening;
    Event<> UserEarnedReward;                 // watched to the end
    Event<const std::string&> FailedToShow;
    Event<> Closed;                           // gone from the screen, watched or not
};

}  // namespace Engine
