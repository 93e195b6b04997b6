// The drawing interface the game hands its draw list to each frame: clear, textured and
// coloured triangles in screen pixels (optionally clipped to a rectangle for UI masks), present,
// read the pixels back. It knows nothing of game objects. Textures are RGBA8 with straight
// alpha, drawn with alpha blending and linear filtering; the renderer owns them until destroyed.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"
#include "platform/render/PixelGeometry.h"
#include "platform/render/TextureId.h"
#include "platform/render/Vertex.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame: clears the whole output to `clear` and removes any clip rectangle.
    virtual void BeginFrame(Color clear) = 0;
    // Limits later draws to `clip` (screen pixels); std::nullopt draws everywhere again.
    virtual void SetClipRect(std::optional<PixelRect> clip) = 0;
    // Draws `indexCount / 3` triangles of `vertices` (`count` of them), textured with `texture`
    // or, for TextureId{}, in vertex colours only. Indices must lie in 0..count-1.
    virtual void DrawTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices,
                               int indexCount) = 0;
    // Draws every triangle of `mesh` with `texture`.
    void DrawMesh(TextureId texture, const Mesh& mesh);
    // Ends the frame: a window shows it; a headless renderer keeps it for ReadPixels.
    virtual void EndFrame() = 0;

    // Size of the drawing surface in pixels (a high-DPI window reports its real pixels).
    virtual PixelSize OutputSize() const = 0;
    // The pixels drawn so far this frame, RGBA8. In a window call it before EndFrame: what is
    // left behind after presenting is undefined.
    virtual Image ReadPixels() = 0;
    // Writes ReadPixels() to a PNG file; false (with a log line naming the file) on failure.
    bool SavePng(const std::filesystem::path& file);

    // A texture of `width` x `height` pixels from `rgba` (width * height * 4 bytes, rows from the
    // top). TextureId{} with a log line when it can not be made (too large, out of memory).
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    // Replaces the pixels of `region` (inside the texture) with `rgba` (region.width *
    // region.height * 4 bytes, rows from the top).
    virtual void UpdateTexture(TextureId texture, PixelRect region, const uint8_t* rgba) = 0;
    // Frees the texture; its id is never handed out again. TextureId{} is ignored.
    virtual void DestroyTexture(TextureId texture) = 0;
    // Size of a live texture in pixels; {0, 0} for TextureId{} or an id already destroyed.
    virtual PixelSize TextureSize(TextureId texture) const = 0;
};

}  // namespace Engine
