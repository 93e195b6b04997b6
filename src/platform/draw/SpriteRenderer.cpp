/*
 * Exposes the sprite component's four fields to the component registry by name, so the strings
 * must stay in step with stored data.
 */
#include "platform/draw/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::Register(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>([](auto& t) {
        t.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("size", &SpriteRenderer::size)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder);
    });
}

}  // namespace Engine
