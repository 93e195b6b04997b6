// The house banner's strip: building it, choosing its creative, taps.
#include "platform/ads/HouseBannerView.h"

#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace Engine {

HouseBannerView* HouseBannerView::Open(std::function<void()> tapped, std::function<void()> gone) {
    World& world = World::Current();
    GameObject* root = SceneLoader::InstantiateResource(world, PREFAB, nullptr);
    if (!root) {
        Log::Write(std::string("resources/") + PREFAB + ".json: cannot build the banner");
        return nullptr;
    }
    world.DontDestroyOnLoad(*root);
    HouseBannerView* view = root->AddComponent<HouseBannerView>();
    // Set after AddComponent, so the component exists for a moment without it; OnDestroy therefore
    // checks for an empty function.
    view->_gone = std::move(gone);
    // A prefab without "Strip", or without a button on it, still gives a visible banner; it just
    // reports no taps.
    if (GameObject* strip = root->FindChild("Strip")) {
        if (Button* button = strip->GetComponent<Button>()) button->onClick.AddListener(std::move(tapped));
    }
    return view;
}

void HouseBannerView::ShowCreative(size_t index) {
    GameObject* creatives = Owner().FindChild("Strip/Creatives");
    if (!creatives) return;
    const std::vector<GameObject*>& children = creatives->Children();
    // The index wraps round the children: with 3 creatives, index 4 shows child 1. With no
    // children the loop body does not run, so the remainder is not taken by zero.
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i == index % children.size());
}

void HouseBannerView::Close() {
    // Must come before Destroy: OnDestroy would otherwise report `gone` to the banner, which may
    // already be in its own destructor.
    _gone = nullptr;
    GetWorld().Destroy(Owner());
}

void HouseBannerView::OnDestroy() {
    if (_gone) _gone();
    _gone = nullptr;
}

}  // namespace Engine
