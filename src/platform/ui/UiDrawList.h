// Every graphic of the active root canvases in drawing order (back to front), with what the
// canvas tree above it decides: the map from its own space to screen pixels (through every
// parent's position, z rotation and scale), the canvas-group alpha, the mask clip box, and
// whether hit tests may reach it. Drawing walks the list forwards, hit tests backwards.
// Rebuilt each frame after the layout pass; pointers in it are valid until the next change of
// the hierarchy.
#pragma once

#include "platform/render/Affine2.h"
#include "platform/ui/UiAffine.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Affine2 screenFromLocal;
    float alpha = 1.0f;          // product of the canvas-group alphas above
    float canvasScale = 1.0f;    // screen pixels per canvas unit of its canvas
    bool clipped = false;        // a mask above limits it to `clip`
    ScreenBox clip;
    bool blocksRaycasts = true;  // false below a canvas group that blocks nothing
    bool drawn = true;           // false for the graphic of a mask that hides it
};

class UiDrawList {
public:
    // Collects the graphics of every active root canvas of `world` for a screen of
    // `screenPixels` (the layout pass must have run for this screen).
    void Build(const World& world, Vec2 screenPixels);
    const std::vector<UiDrawItem>& Items() const { return _items; }
    // The front-most item whose graphic a pointer at `screenPoint` (pixels, top-left origin)
    // hits: enabled raycast targets only, inside their masks, not below a group that blocks
    // nothing. Null when the point is over no UI.
    const UiDrawItem* HitTest(Vec2 screenPoint) const;

private:
    struct Inherited {
        Affine2 parentMap;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        ScreenBox clip;
        float canvasScale = 1.0f;
    };
    void Visit(GameObject& object, Inherited inherited);

    std::vector<Canvas*> _canvases;
    std::vector<UiDrawItem> _items;
};

// The map from `object`'s own space to screen pixels (top-left origin) for a screen of
// `screenPixels`, composed as the draw list composes it, from the last layout pass; nothing
// when `object` is not a UI object. Components use it to read a pointer position in their
// own space.
std::optional<Affine2> ScreenFromLocal(const GameObject& object, Vec2 screenPixels);

}  // namespace Engine
