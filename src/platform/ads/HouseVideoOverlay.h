// What a rewarded house video draws while it plays: the full-screen overlay of prefab
// "HouseAds/RewardedVideo" with the seconds left, a progress bar and, at the end, the close
// button. While it is up it is the only thing that takes input: the game below sees no
// pointer, back key or scrolling (the back key closes the video early). It does its work only
// while it exists; the video removes it when it closes.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <cstdint>

namespace Engine {

class GameObject;
class HouseRewardedVideo;
class UiImage;
class Text;

class HouseVideoOverlay : public Component {
    ENGINE_COMPONENT(HouseVideoOverlay)
public:
    static constexpr const char* PREFAB = "HouseAds/RewardedVideo";
    // Name of the close button's object (scripts click it by name).
    static constexpr const char* CLOSE_BUTTON = "HouseVideoClose";

    // Builds the overlay for `video` over everything in the current world; null, logged, when
    // the prefab cannot be built.
    static HouseVideoOverlay* Open(HouseRewardedVideo& video);
    // The video ended: the countdown gives way to the close button.
    void ShowWatched();
    // The video is gone: the overlay is removed at the end of the frame and reports nothing more.
    void Detach();

    void OnDestroy() override;

private:
    void Bind(HouseRewardedVideo& video);
    // Each frame, after the UI has taken the pointer: the countdown, the back key, the input.
    void Frame();

    HouseRewardedVideo* _video = nullptr;
    uint64_t _system = 0;
    Text* _seconds = nullptr;
    UiImage* _progress = nullptr;
    GameObject* _picture = nullptr;
};

}  // namespace Engine
