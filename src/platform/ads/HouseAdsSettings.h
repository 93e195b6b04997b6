// How the desktop house-ads SDK behaves: how long a load takes, whether loads or shows fail
// (for tests and for trying the game's failure paths by hand), and how long a video runs.
#pragma once

namespace Engine {

struct HouseAdsSettings {
    double loadDelaySeconds = 1.0;   // real seconds from Load to Loaded (or FailedToLoad)
    bool failLoads = false;          // every load ends in FailedToLoad
    bool failShows = false;          // every rewarded Show ends in FailedToShow
    double videoSeconds = 5.0;       // real seconds a rewarded video runs before its reward
};

}  // namespace Engine
