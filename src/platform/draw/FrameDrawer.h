// Draws a frame of the world: clears to the main camera's background colour, draws every
// visible SpriteRenderer through the main camera (back to front, batched by texture), then the
// overlays that later modules add (the UI canvases), in the order they were added.
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SpriteRenderer;
class World;

class FrameDrawer {
public:
    using Overlay = std::function<void(Renderer&, TextureCache&)>;

    FrameDrawer(World& world, Renderer& renderer, TextureCache& textures);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    void AddOverlay(Overlay overlay) { _overlays.push_back(std::move(overlay)); }
    // The texture for a content picture shown at `shownPixels`; the stand-in when it is missing.
    TextureInfo Texture(const std::string& path, PixelSize shownPixels);

private:
    void Draw();
    void DrawSprites();
    void Flush(TextureId texture);

    World& _world;
    Renderer& _renderer;
    TextureCache& _textures;
    uint64_t _systemId;
    std::vector<Overlay> _overlays;
    std::vector<SpriteRenderer*> _visible;  // reused every frame
    Mesh _batch;
};

}  // namespace Engine
