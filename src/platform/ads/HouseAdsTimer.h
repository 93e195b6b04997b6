// A one-shot delay of the house ads, run as a routine of the persistent "HouseAds" object, so
// nothing runs in a frame unless a delay is pending. Cancelling (or dropping the timer) makes a
// pending delay end without calling its action.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

class HouseAdsTimer {
public:
    HouseAdsTimer() = default;
    ~HouseAdsTimer() { Cancel(); }
    HouseAdsTimer(const HouseAdsTimer&) = delete;
    HouseAdsTimer& operator=(const HouseAdsTimer&) = delete;

    // Calls `action` once `realSeconds` of unscaled time have passed (in a routine step);
    // replaces a delay still pending.
    void Start(double realSeconds, std::function<void()> action);
    void Cancel();
    bool Pending() const { return _live && *_live; }

private:
    std::shared_ptr<bool> _live;
};

}  // namespace Engine
