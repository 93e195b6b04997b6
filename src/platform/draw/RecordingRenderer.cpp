/*
 * Appends each draw call to shared vertex and index arrays, with a command list that says which
 * slice belongs to which texture and clip. A frame runs from BeginFrame through the draw calls to
 * Changed, and Replay passes it on to the target. Replay also stores the frame's hash, which the
 * next Changed compares with.
 */
#include "platform/draw/RecordingRenderer.h"

#include <cstring>

namespace Engine {
namespace {

// FNV-1a over raw bytes: cheap, and a frame that differs in any vertex differs in its hash.
void HashBytes(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001B3ull;
    }
}

}  // namespace

void RecordingRenderer::BeginFrame(Color clear) {
    _clear = clear;
    _clip.reset();
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void RecordingRenderer::SetClipRect(std::optional<PixelRect> clip) { _clip = clip; }

void RecordingRenderer::DrawTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices,
                                      int indexCount) {
    if (count <= 0 || indexCount <= 0) return;
    // Offsets are stored, not pointers, because the arrays may move as they grow. Indices stay
    // relative to their own call's vertices: after one quad of 4 vertices and 6 indices, the next
    // command starts at vertex 4 and index 6, and its indices still count from 0.
    _commands.push_back({texture, _clip, _vertices.size(), static_cast<size_t>(count), _indices.size(),
                         static_cast<size_t>(indexCount)});
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    _indices.insert(_indices.end(), indices, indices + indexCount);
}

TextureId RecordingRenderer::CreateTexture(int width, int height, const uint8_t* rgba) {
    _texturesChanged = true;
    return _target.CreateTexture(width, height, rgba);
}

void RecordingRenderer::UpdateTexture(TextureId texture, PixelRect region, const uint8_t* rgba) {
    // New pixels under the same texture id would leave the hash as it was, so this flag makes
    // Changed report true until the next Replay.
    _texturesChanged = true;
    _target.UpdateTexture(texture, region, rgba);
}

void RecordingRenderer::DestroyTexture(TextureId texture) {
    _texturesChanged = true;
    _target.DestroyTexture(texture);
}

uint64_t RecordingRenderer::Hash() const {
    uint64_t hash = 0xCBF29CE484222325ull;
    HashBytes(hash, &_clear, sizeof _clear);
    for (const Command& command : _commands) {
        HashBytes(hash, &command.texture, sizeof command.texture);
        // A missing clip is hashed as a fixed rectangle, so the unset bytes of an empty optional
        // stay out of the hash.
        const PixelRect clip = command.clip.value_or(PixelRect{-1, -1, -1, -1});
        HashBytes(hash, &clip, sizeof clip);
    }
    HashBytes(hash, _vertices.data(), _vertices.size() * sizeof(Vertex));
    HashBytes(hash, _indices.data(), _indices.size() * sizeof(int));
    return hash;
}

bool RecordingRenderer::Changed() const { return _texturesChanged || Hash() != _lastHash; }

void RecordingRenderer::Replay() {
    _target.BeginFrame(_clear);
    for (const Command& command : _commands) {
        _target.SetClipRect(command.clip);
        _target.DrawTriangles(command.texture, _vertices.data() + command.firstVertex,
                              static_cast<int>(command.vertexCount), _indices.data() + command.firstIndex,
                              static_cast<int>(command.indexCount));
    }
    _lastHash = Hash();
    _texturesChanged = false;
}

}  // namespace Engine
