// The root of a tree of UI objects drawn over the world in screen space. Its rectangle always
// covers the game area (the whole screen, or its portrait middle in a window of another shape),
// in canvas units (pixels divided by the scale factor of the CanvasScaler on the same object,
// which sizes it for the game area, 1 without one). Canvases draw in ascending sortingOrder,
// equal orders in hierarchy order; within a canvas, elements draw in hierarchy order (later
// siblings in front). A Canvas below another canvas is part of that canvas's tree.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <vector>

namespace Engine {

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen / for a screen of `screenPixels`.
    float ScaleFactor() const;
    float ScaleFactorFor(Vec2 screenPixels) const;
    // The size of the game area of a screen of `screenPixels`, pixels.
    static Vec2 GameAreaSize(Vec2 screenPixels);

    // Every active, enabled root canvas of `world` in drawing order (back to front), written
    // into `out` (its storage is reused, so a steady frame does not allocate).
    static void CollectRootCanvases(const World& world, std::vector<Canvas*>& out);

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
