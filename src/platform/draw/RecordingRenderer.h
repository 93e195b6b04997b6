// A renderer that only writes down what is drawn: the frame drawer lets the world's sprites and
// the overlays draw into it, then compares the frame with the previous one and hands it to the
// real renderer only when something changed (a window that shows a still scene redraws nothing).
// Texture calls go straight through to the real renderer and count as a change.
#pragma once

#include "platform/render/Renderer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Renderer& target) : _target(target) {}

    void BeginFrame(Color clear) override;
    void SetClipRect(std::optional<PixelRect> clip) override;
    void DrawTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices, int indexCount) override;
    void EndFrame() override {}
    PixelSize OutputSize() const override { return _target.OutputSize(); }
    Image ReadPixels() override { return _target.ReadPixels(); }
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(TextureId texture, PixelRect region, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override { return _target.TextureSize(texture); }

    // True when the recorded frame differs from the last one replayed (or textures changed).
    bool Changed() const;
    // Draws the recorded frame into the real renderer and remembers it as the last one shown.
    void Replay();

private:
    struct Command {
        TextureId texture;
        std::optional<PixelRect> clip;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    uint64_t Hash() const;

    Renderer& _target;
    Color _clear;
    std::optional<PixelRect> _clip;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    bool _texturesChanged = true;
    uint64_t _lastHash = 0;
};

}  // namespace Engine
