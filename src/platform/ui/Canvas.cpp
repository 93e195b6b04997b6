// Canvas scale lookup and the search for root canvases in drawing order (stable, without
// allocating, since it runs every frame).
#include "platform/ui/Canvas.h"

#include "platform/render/GameArea.h"
#include "platform/ui/CanvasScaler.h"

namespace Engine {
namespace {

// Depth-first, hierarchy order; a root canvas ends the descent (nested canvases belong to it).
void CollectBelow(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveSelf()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled() && object.GetRectTransform()) {
        out.push_back(canvas);
        return;
    }
    for (GameObject* child : object.Children()) CollectBelow(*child, out);
}

// Insertion sort: stable and free of allocation, and there are only a handful of canvases.
void SortBySortingOrder(std::vector<Canvas*>& canvases) {
    for (size_t i = 1; i < canvases.size(); ++i) {
        Canvas* moving = canvases[i];
        size_t j = i;
        while (j > 0 && canvases[j - 1]->sortingOrder > moving->sortingOrder) {
            canvases[j] = canvases[j - 1];
            --j;
        }
        canvases[j] = moving;
    }
}

}  // namespace

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.0f;
}

float Canvas::ScaleFactorFor(Vec2 screenPixels) const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(GameAreaSize(screenPixels)) : 1.0f;
}

Vec2 Canvas::GameAreaSize(Vec2 screenPixels) {
    const PixelRect area = GameAreaOf({static_cast<int>(screenPixels.x), static_cast<int>(screenPixels.y)});
    return {static_cast<float>(area.width), static_cast<float>(area.height)};
}

void Canvas::CollectRootCanvases(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (GameObject* root : world.SceneRoots()) CollectBelow(*root, out);
    for (GameObject* root : world.PersistentRoots()) CollectBelow(*root, out);
    SortBySortingOrder(out);
}

void Canvas::Register(ComponentRegistry& registry) {
    registry.Register<Canvas>([](auto& t) { t.Field("sortingOrder", &Canvas::sortingOrder); });
}

}  // namespace Engine
