// Walks the canvas trees in drawing order, composing each element's screen map, group alpha
// and mask clip, and hit-tests the result front to back.
#include "platform/ui/UiDrawList.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace Engine {
namespace {

// The map from a UI object's own space to its parent's, as the layout pass left it.
Affine2 ParentFromLocal(const RectTransform& rect) {
    const Vec3 position = rect.LocalPosition();
    const Vec3 scale = rect.LocalScale();
    return Affine2::TranslateRotateScale({position.x, position.y}, rect.LocalEulerRaw().z, {scale.x, scale.y});
}

}  // namespace

void UiDrawList::Build(const World& world, Vec2 screenPixels) {
    // Empties the previous list, so an item pointer obtained from HitTest must not be kept across
    // a Build.
    _items.clear();
    Canvas::CollectRootCanvases(world, _canvases);
    for (Canvas* canvas : _canvases) {
        Inherited start;
        start.parentMap = Affine2::ScreenFromCanvas(screenPixels.y, 1.0f);
        // Carried beside the map for the items to use; it is not multiplied into the map here.
        start.canvasScale = canvas->ScaleFactorFor(screenPixels);
        Visit(canvas->Owner(), start);
    }
}

// `inherited` is taken by value: what this object changes reaches its own subtree but not its
// siblings. An object that is inactive or has no RectTransform ends the walk for everything below
// it.
void UiDrawList::Visit(GameObject& object, Inherited inherited) {
    const RectTransform* rect = object.GetRectTransform();
    if (!rect || !object.ActiveSelf()) return;
    const Affine2 map = inherited.parentMap * ParentFromLocal(*rect);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25; a group that ignores its
        // parents starts again from its own value.
        inherited.alpha = group->ignoreParentGroups ? group->SafeAlpha() : inherited.alpha * group->SafeAlpha();
        inherited.blocksRaycasts = group->ignoreParentGroups ? group->blocksRaycasts : inherited.blocksRaycasts && group->blocksRaycasts;
    }
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = mask && mask->Enabled();
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled()) continue;
        // Recorded before this object's mask is applied, so a mask's own graphic is clipped only
        // by masks above it. A hidden mask graphic still gets an item, with the last flag false,
        // and HitTest does not look at that flag.
        _items.push_back({graphic, map, inherited.alpha, inherited.canvasScale, inherited.clipped, inherited.clip,
                          inherited.blocksRaycasts, !(masking && !mask->showMaskGraphic)});
    }
    if (masking) {
        // The clip is an axis-aligned screen box, so a rotated mask clips to the bounds around it,
        // not to its tilted outline.
        const ScreenBox box = BoundsOf(map, rect->LaidOutRect());
        inherited.clip = inherited.clipped ? inherited.clip.Intersect(box) : box;
        inherited.clipped = true;
    }
    inherited.parentMap = map;
    // Children come after their parent's graphics, and later siblings after earlier ones, so later
    // items lie in front.
    for (GameObject* child : object.Children()) Visit(*child, inherited);
}

const UiDrawItem* UiDrawList::HitTest(Vec2 screenPoint) const {
    // Runs backwards to meet the frontmost item first.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const UiDrawItem& item = *it;
        if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (item.clipped && !item.clip.Contains(screenPoint)) continue;
        const std::optional<Affine2> localFromScreen = Inverse(item.screenFromLocal);
        // An item whose map has no inverse, such as one scaled to zero, cannot be hit, and the
        // search goes on behind it.
        if (localFromScreen && item.graphic->Raycast(localFromScreen->Apply(screenPoint))) return &item;
    }
    return nullptr;
}

std::optional<Affine2> ScreenFromLocal(const GameObject& object, Vec2 screenPixels) {
    if (!object.GetRectTransform()) return std::nullopt;
    Affine2 map;
    // Climbs from the object outwards, putting each parent's map on the left so the innermost
    // applies first. It stops at the first ancestor without a RectTransform.
    for (const GameObject* at = &object; at && at->GetRectTransform(); at = at->Parent()) {
        map = ParentFromLocal(*at->GetRectTransform()) * map;
    }
    return Affine2::ScreenFromCanvas(screenPixels.y, 1.0f) * map;
}

}  // namespace Engine
