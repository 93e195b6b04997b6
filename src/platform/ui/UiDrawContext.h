// What a UI graphic gets while the canvases are drawn: where its own space lands on the
// screen, the alpha of the canvas groups above it, textures for pictures and glyph pages, and
// the batched mesh to append its triangles to. The canvas drawer implements it; tests may too.
#pragma once

#include "platform/render/Affine2.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureCache.h"

#include <string>

namespace Engine {

class UiDrawContext {
public:
    virtual ~UiDrawContext() = default;

    // Map from the graphic's own space (canvas units, origin at its pivot, y up) to screen pixels.
    virtual const Affine2& ScreenFromLocal() const = 0;
    // Product of the alphas of the canvas groups above the graphic, 0..1.
    virtual float GroupAlpha() const = 0;
    // Screen pixels per canvas unit of the canvas being drawn.
    virtual float CanvasScale() const = 0;
    // The texture of the content picture `path` rasterised for about `shownPixels`.
    virtual TextureInfo Picture(const std::string& path, PixelSize shownPixels) = 0;
    // A 1x1 white texture for untextured quads.
    virtual TextureInfo White() = 0;
    // The renderer texture holding glyph atlas page `page`, uploaded when its pixels changed.
    virtual TextureId GlyphPage(uint32_t page) = 0;
    // The mesh that triangles drawn with `texture` are appended to (screen pixels). Consecutive
    // requests for the same texture share one draw call; valid until the next request.
    virtual Mesh& MeshFor(TextureId texture) = 0;
};

}  // namespace Engine
