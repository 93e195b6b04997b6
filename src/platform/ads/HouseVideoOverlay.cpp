// The rewarded video's overlay: building it, its countdown and progress, closing.
#include "platform/ads/HouseVideoOverlay.h"

#include "platform/ads/HouseRewardedVideo.h"
#include "platform/base/Log.h"
#include "platform/core/Input.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

#include <cmath>
#include <string>

namespace Engine {
namespace {

// Gives null both when the path is missing and when the object there lacks the component, so
// callers need a single check.
template <typename T>
T* ComponentAt(const GameObject& root, std::string_view path) {
    GameObject* child = root.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActiveAt(const GameObject& root, std::string_view path, bool active) {
    if (GameObject* child = root.FindChild(path)) child->SetActive(active);
}

}  // namespace

HouseVideoOverlay* HouseVideoOverlay::Open(HouseRewardedVideo& video) {
    World& world = World::Current();
    GameObject* root = SceneLoader::InstantiateResource(world, PREFAB, nullptr);
    if (!root) {
        Log::Write(std::string("resources/") + PREFAB + ".json: cannot build the video overlay");
        return nullptr;
    }
    world.DontDestroyOnLoad(*root);
    HouseVideoOverlay* overlay = root->AddComponent<HouseVideoOverlay>();
    overlay->Bind(video);
    return overlay;
}

void HouseVideoOverlay::Bind(HouseRewardedVideo& video) {
    _video = &video;
    const GameObject& root = Owner();
    // These parts are optional: each may be null if the prefab lacks it, and the code that uses
    // them checks first.
    _seconds = ComponentAt<Text>(root, "Card/Countdown/Seconds");
    _progress = ComponentAt<UiImage>(root, "Card/ProgressTrack/Fill");
    _picture = root.FindChild("Card/Picture");
    if (Button* close = ComponentAt<Button>(root, std::string("Card/") + CLOSE_BUTTON)) {
        close->onClick.AddListener([this] {
            // The check matters because a detached overlay lives on until the end of the frame,
            // and a click may still arrive with the video already gone.
            if (_video) _video->Close();
        });
    }
    // The callback captures this component, so the id is kept for OnDestroy to remove the system;
    // left registered, it would run on a destroyed overlay.
    _system = GetWorld().AddSystem(FramePhase::Physics, [this] { Frame(); });
    Frame();
}

void HouseVideoOverlay::Frame() {
    // Close detaches this overlay, which sets _video to null before Closed is raised. That is why
    // the next line tests _video again: the video may no longer exist. The overlay itself stays
    // valid until the end of the frame.
    if (_video && Input::BackKeyReleasedThisFrame()) _video->Close();
    if (_video && !_video->Watched()) {
        const double total = _video->DurationSeconds();
        const double left = _video->SecondsLeft();
        if (_seconds) {
            // Rounded up, so 4.2 seconds left reads "5" and "0" appears only when no time is left.
            // The text is assigned only when it differs, about once a second and not every frame.
            const std::string shown = std::to_string(static_cast<int>(std::ceil(left)));
            if (_seconds->text != shown) _seconds->text = shown;
        }
        // With 5 seconds in all and 2 left the bar is filled to 0.6. A total of zero counts as
        // full, which avoids dividing by zero.
        if (_progress) _progress->fillAmount = total > 0.0 ? static_cast<float>(1.0 - left / total) : 1.0f;
        // The "video": the game's mark breathing while it plays.
        if (_picture) {
            // The scale swings between 0.95 and 1.05, one breath taking about 2.1 seconds (2 pi /
            // 3), on unscaled time like the countdown.
            const float scale = 1.0f + 0.05f * static_cast<float>(std::sin(Time::UnscaledTime() * 3.0));
            _picture->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }
    // Done on every frame, including after the end and in the frame that closes the video, so the
    // back key that closed it does not also act on the game below.
    Input::ClaimFrame();
}

void HouseVideoOverlay::ShowWatched() {
    const GameObject& root = Owner();
    // Frame stops updating the bar and the picture once the video is watched, so their final
    // values are set here; otherwise the bar could stay just short of full and the picture at
    // whatever size it last had.
    if (_progress) _progress->fillAmount = 1.0f;
    if (_picture) _picture->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetActiveAt(root, "Card/Countdown", false);
    SetActiveAt(root, "Card/Caption", false);
    SetActiveAt(root, "Card/Done", true);
    SetActiveAt(root, std::string("Card/") + CLOSE_BUTTON, true);
}

void HouseVideoOverlay::Detach() {
    // Cleared first, so OnDestroy finds no video to report to and a click or frame before the
    // removal does nothing to it.
    _video = nullptr;
    GetWorld().Destroy(Owner());
}

void HouseVideoOverlay::OnDestroy() {
    GetWorld().RemoveSystem(_system);
    // Still set only when the overlay is destroyed without Detach, as with its world. The video
    // then drops its pointer and will not try to detach an object that is gone.
    if (_video) _video->OverlayGone();
    _video = nullptr;
}

}  // namespace Engine
