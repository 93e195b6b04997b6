// Stretches a direct child of a canvas over the whole screen, past the game area the canvas
// covers, so a background also fills the bars beside (or above and below) the portrait game
// in a window of another shape. The layout pass sets the object's rectangle every frame.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/render/PixelGeometry.h"

namespace Engine {

class CoverScreen : public Component {
    ENGINE_COMPONENT(CoverScreen)
public:
    // Sets the rectangle of this object to the screen of `screenPixels`, for a canvas laid out
    // over `area` (pixels, top-left origin) at `scale` pixels per canvas unit.
    void Cover(Vec2 screenPixels, PixelRect area, float scale);

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
