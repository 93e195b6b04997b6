// What the house banner draws: prefab "HouseAds/Banner", a strip along the bottom of the game
// area over every screen, showing one of its creatives (the children of "Strip/Creatives").
// It is a still picture: nothing runs per frame while it is up, so an unchanged screen stays
// unchanged. A tap on it is reported to the banner.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <cstddef>
#include <functional>

namespace Engine {

class HouseBannerView : public Component {
    ENGINE_COMPONENT(HouseBannerView)
public:
    static constexpr const char* PREFAB = "HouseAds/Banner";

    // Builds the banner in the current world, kept across scene loads; `tapped` runs on each
    // tap and `gone` when the object is destroyed. Null, logged, when the prefab cannot be built.
    static HouseBannerView* Open(std::function<void()> tapped, std::function<void()> gone);
    // Shows creative `index` (counted round the creatives there are) and no other.
    void ShowCreative(size_t index);
    // Removes the banner at the end of the frame; `gone` is not called.
    void Close();

    void OnDestroy() override;

private:
    std::function<void()> _gone;
};

}  // namespace Engine
