// Draws every active root canvas over the world, as an overlay of the frame drawer: lays the
// UI out, then draws each graphic in the draw list's order through its canvas's scale, with
// canvas-group alpha and mask clip rectangles, batching consecutive triangles that share a
// texture and a clip into one draw call. It owns the renderer textures of the glyph atlas
// pages (re-uploaded when the atlas changes) and the UiSystem that runs the UI's frame step.
#pragma once

#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiSystem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class FrameDrawer;
class Renderer;
class World;

class CanvasDrawer final : public UiDrawContext {
public:
    // Makes a drawer for `world` and adds it to `frame`'s overlays; the frame drawer keeps it
    // alive. `world` and `renderer` must outlive `frame`.
    static void Attach(World& world, FrameDrawer& frame, Renderer& renderer);

    CanvasDrawer(World& world, FrameDrawer& frame, Renderer& renderer);
    ~CanvasDrawer() override;
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    // Draws the canvases for the current frame into `target` (the renderer the frame drawer
    // hands its overlays, which may record the frame before it reaches the screen).
    void Draw(Renderer& target, TextureCache& textures);
    UiSystem& System() { return _system; }

    const Affine2& ScreenFromLocal() const override { return _current->screenFromLocal; }
    float GroupAlpha() const override { return _current->alpha; }
    float CanvasScale() const override { return _current->canvasScale; }
    TextureInfo Picture(const std::string& path, PixelSize shownPixels) override;
    TextureInfo White() override;
    TextureId GlyphPage(uint32_t page) override;
    Mesh& MeshFor(TextureId texture) override;

private:
    void UploadAtlas();
    void UseClip(const std::optional<PixelRect>& clip);
    void Flush();

    World& _world;
    FrameDrawer& _frame;
    Renderer& _renderer;                // owns the glyph page textures
    Renderer* _target = nullptr;        // set during Draw
    TextureCache* _textures = nullptr;  // set during Draw
    UiSystem _system;
    const UiDrawItem* _current = nullptr;
    Mesh _batch;
    TextureId _batchTexture;
    std::optional<PixelRect> _batchClip;    // clip of the triangles in _batch
    std::optional<PixelRect> _wantedClip;   // clip of the item being drawn
    std::optional<PixelRect> _rendererClip; // what the renderer has now
    std::vector<TextureId> _pages;
    std::vector<uint64_t> _pageVersions;
    uint64_t _atlasVersion = UINT64_MAX;
};

}  // namespace Engine
