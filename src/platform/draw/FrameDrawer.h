// Draws a frame of the world: clears to the main camera's background colour, draws every
// visible SpriteRenderer through the main camera (back to front, batched by texture, clipped to
// the game area), then the
// overlays that later modules add (the UI canvases), in the order they were added. With
// `skipUnchanged` (a window) a frame equal to the last one shown is not drawn again.
#pragma once

#include "platform/draw/RecordingRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class SpriteRenderer;
class World;

class FrameDrawer {
public:
    using Overlay = std::function<void(Renderer&, TextureCache&)>;

    FrameDrawer(World& world, Renderer& renderer, TextureCache& textures, bool skipUnchanged = false);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    void AddOverlay(Overlay overlay) { _overlays.push_back(std::move(overlay)); }
    // The texture for a content picture shown at `shownPixels`; the stand-in when it is missing.
    // A picture asked for before is answered from memory while its texture lives (resolving the
    // path and the texture cache's key would cost allocations in every frame).
    TextureInfo Texture(const std::string& path, PixelSize shownPixels);
    // True when the last drawn frame reached the renderer (and must be presented).
    bool Presented() const { return _presented; }
    // The next drawn frame reaches the renderer even when it equals the last one: the window
    // lost what it showed (uncovered, moved back on screen, shown again).
    void RequestRedraw() { _redrawRequested = true; }

private:
    struct ShownPicture {
        PixelSize box;  // the texture cache's rasterising box for the shown size
        TextureInfo info;
    };
    static constexpr size_t MAX_REMEMBERED_PICTURES = 256;
    struct VisibleSprite {
        SpriteRenderer* renderer;
        int sortingOrder;
        float z;                // world depth: larger is farther away
        size_t hierarchyIndex;  // order among the visible sprites in hierarchy order
    };

    TextureInfo LoadTexture(const std::string& path, PixelSize shownPixels);
    void Draw();
    void DrawSprites();
    void Flush(TextureId texture);

    World& _world;
    RecordingRenderer _renderer;  // what overlays and sprites draw into
    bool _skipUnchanged;
    bool _presented = false;
    bool _redrawRequested = false;
    TextureCache& _textures;
    uint64_t _systemId;
    std::vector<Overlay> _overlays;
    std::map<std::string, std::vector<ShownPicture>, std::less<>> _pictures;  // by content path
    size_t _rememberedPictures = 0;
    std::vector<VisibleSprite> _visible;  // reused every frame
    Mesh _batch;
};

}  // namespace Engine
