// The layout pass over every canvas tree, parents first.
#include "platform/ui/UiLayout.h"

#include "platform/core/World.h"
#include "platform/render/GameArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/CoverScreen.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace Engine {

void UiLayout::Run(const World& world, Vec2 screenPixels) {
    Canvas::CollectRootCanvases(world, _canvases);
    for (Canvas* canvas : _canvases) LayOutCanvas(*canvas, screenPixels);
}

void UiLayout::LayOutCanvas(Canvas& canvas, Vec2 screen) {
    GameObject& object = canvas.Owner();
    RectTransform* root = object.GetRectTransform();
    if (!root) return;
    // GameAreaOf takes whole pixels, so any fraction of the screen size is dropped here.
    const PixelRect area = GameAreaOf({static_cast<int>(screen.x), static_cast<int>(screen.y)});
    const float scale = canvas.ScaleFactorFor(screen);
    // Dividing by the scale turns pixels into canvas units: an area 1080 pixels wide at scale 2 is
    // 540 units wide.
    const Vec2 size{static_cast<float>(area.width) / scale, static_cast<float>(area.height) / scale};
    // The centre of the game area in screen pixels, y up.
    const Vec2 centre{static_cast<float>(area.x) + static_cast<float>(area.width) * 0.5f,
                      screen.y - static_cast<float>(area.y) - static_cast<float>(area.height) * 0.5f};
    root->anchorMin = root->anchorMax = {0.0f, 0.0f};
    root->pivot = {0.5f, 0.5f};
    root->sizeDelta = size;
    // With both anchors at zero this position is the centre in screen pixels. On a 1920 x 1080
    // screen, an area 600 wide and 1080 high at x 660, y 0 gives (960, 540). The root's own values
    // from the scene are overwritten on every pass.
    root->anchoredPosition = centre;
    root->SetLocalPosition({centre.x, centre.y, root->LocalPosition().z});
    root->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    root->SetLocalScale({scale, scale, 1.0f});
    const Rect rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    root->SetLaidOutRect(rect);
    const bool active = object.ActiveInHierarchy();
    // The group runs before the loop, which turns the children's settings into rectangles.
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->ArrangeChildren(rect);
    for (GameObject* child : object.Children()) {
        // CoverScreen is looked up on direct children only, and must act before LayOutObject
        // computes the child's rectangle.
        if (CoverScreen* cover = child->GetComponent<CoverScreen>(); cover && cover->Enabled()) cover->Cover(screen, area, scale);
        LayOutObject(*child, rect, scale, active);
    }
}

void UiLayout::LayOutObject(GameObject& object, Rect parentRect, float scaleFactor, bool active) {
    RectTransform* rect = object.GetRectTransform();
    // An object without a RectTransform ends the branch: nothing below it is laid out.
    if (!rect) return;
    // Inactive objects still get rectangles and positions; the flag only holds back the text mesh
    // update, for them and everything below them.
    active = active && object.ActiveSelf();
    const Vec2 parentSize{parentRect.width, parentRect.height};
    // Fitting may change the object's size, so it has to come before LocalRect reads it.
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Fit(parentSize);
    }
    const Rect own = rect->LocalRect(parentSize);
    rect->SetLaidOutRect(own);
    const Vec2 pivot = rect->PivotInParent(parentRect);
    // Only x and y come from the layout; the z set elsewhere is kept.
    rect->SetLocalPosition({pivot.x, pivot.y, rect->LocalPosition().z});
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->ArrangeChildren(own);
    if (active) {
        if (Text* text = object.GetComponent<Text>(); text && text->Enabled()) text->UpdateMesh(scaleFactor);
    }
    for (GameObject* child : object.Children()) LayOutObject(*child, own, scaleFactor, active);
}

}  // namespace Engine
