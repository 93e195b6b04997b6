// Draws a picture in the world at its object's position, z angle and scale. `size` is the
// picture's size in world units before scale; `sortingOrder` draws higher values in front,
// and within one order farther objects (larger z) are drawn first.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"

namespace Engine {

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRef sprite;
    Color color;
    Vec2 size{1.0f, 1.0f};
    int sortingOrder = 0;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
