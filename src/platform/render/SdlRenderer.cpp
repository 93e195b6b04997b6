// SDL_Renderer backend: converts the draw list to SDL_Vertex, keeps the texture table and reads
// pixels back. Vertex colours and texture coordinates are clamped into range because SDL's
// backends do not agree on what happens outside it.
#include "platform/render/SdlRenderer.h"

#include "platform/base/Log.h"
#include "platform/render/TriangleSplit.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Keeps the size beside the SDL handle, so TextureSize and the bounds check in UpdateTexture need
// not ask SDL.
struct TextureEntry {
    SDL_Texture* texture = nullptr;
    PixelSize size;
};

// A u of 1.2 becomes 1.0 and a v of -0.1 becomes 0.0, so a picture cannot be tiled through
// coordinates beyond its edges.
SDL_Vertex ToSdlVertex(const Vertex& v) {
    return SDL_Vertex{{v.position.x, v.position.y},
                      {Color::Channel8(v.colour.r), Color::Channel8(v.colour.g), Color::Channel8(v.colour.b),
                       Color::Channel8(v.colour.a)},
                      {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}};
}

// Called only from an assert, which NDEBUG compiles out; the attribute silences the
// unused-function warning in such builds.
[[maybe_unused]] bool IndicesInRange(const int* indices, int indexCount, int vertexCount) {
    return std::all_of(indices, indices + indexCount, [&](int i) { return i >= 0 && i < vertexCount; });
}

}  // namespace

struct SdlRenderer::State {
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<uint32_t, TextureEntry> textures;
    // Raised before use, so the first texture gets id 1. It never goes back down, which keeps a
    // destroyed texture's id from naming a later one.
    uint32_t lastTextureId = 0;
    std::vector<SDL_Vertex> converted;   // reused between draws to avoid an allocation per call
    // DrawTriangles points its own arguments into these two buffers, so they must stay unchanged
    // until its SDL call returns.
    std::vector<Vertex> split;           // large turned triangles cut smaller (TriangleSplit.h)
    std::vector<int> splitIndices;

    // The pointer stays good while other textures are added, since unordered_map does not move its
    // elements, but dies when this entry is erased.
    const TextureEntry* Find(TextureId id) const {
        const auto it = textures.find(id.value);
        return it == textures.end() ? nullptr : &it->second;
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _state(std::make_unique<State>()) {
    assert(renderer != nullptr);
    _state->renderer = renderer;
    // This mode applies to triangles drawn without a texture; textured ones follow the mode
    // CreateTexture sets on each texture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() { DestroyRenderer(); }

SDL_Renderer* SdlRenderer::NativeRenderer() const { return _state->renderer; }

// Textures go first because SDL_DestroyRenderer frees those still attached to it, which would
// leave the table's pointers dangling. The null renderer marks the work as done: a backend's
// destructor calls this, then the base destructor calls it again and returns at once. No drawing
// or texture creation may follow.
void SdlRenderer::DestroyRenderer() {
    if (!_state->renderer) return;
    for (auto& [id, entry] : _state->textures) SDL_DestroyTexture(entry.texture);
    _state->textures.clear();
    SDL_DestroyRenderer(_state->renderer);
    _state->renderer = nullptr;
}

void SdlRenderer::BeginFrame(Color clear) {
    // SDL_RenderClear ignores the clip rectangle, so this reset is for the draws that follow: a
    // mask left from the last frame would otherwise cut them.
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_SetRenderDrawColor(_state->renderer, Color::Channel8(clear.r), Color::Channel8(clear.g), Color::Channel8(clear.b),
                           Color::Channel8(clear.a));
    SDL_RenderClear(_state->renderer);
}

void SdlRenderer::SetClipRect(std::optional<PixelRect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_state->renderer, nullptr);
        return;
    }
    // An empty mask hides everything (SDL clips all drawing to an empty rectangle).
    const SDL_Rect rect{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
    SDL_RenderSetClipRect(_state->renderer, &rect);
}

// Resolves the texture, swaps in split geometry when NeedsSplit asks for it, converts the vertices
// to SDL's layout and submits everything in one call. A failed call is logged and the frame goes
// on.
void SdlRenderer::DrawTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices,
                                int indexCount) {
    assert(count >= 0 && indexCount >= 0 && indexCount % 3 == 0);
    assert(IndicesInRange(indices, indexCount, count));
    if (indexCount == 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (!texture.IsNone()) {
        const TextureEntry* entry = _state->Find(texture);
        assert(entry != nullptr && "drawing with a texture that was destroyed");
        // With asserts compiled out, an unknown id leaves the null texture in place and the
        // triangles appear in their vertex colours alone.
        if (entry) sdlTexture = entry->texture;
    }
    // All four arguments change together, because the split indices count into the split vertices
    // and not into the caller's array. The caller's data is only read.
    if (NeedsSplit(vertices, indices, indexCount)) {
        SplitTurnedTriangles(vertices, count, indices, indexCount, _state->split, _state->splitIndices);
        vertices = _state->split.data();
        count = static_cast<int>(_state->split.size());
        indices = _state->splitIndices.data();
        indexCount = static_cast<int>(_state->splitIndices.size());
    }
    // Resizing keeps the capacity of earlier draws, so memory grows only when a draw has more
    // vertices than any before it. Vertex order is kept, which lets the indices be passed on
    // unchanged.
    _state->converted.resize(static_cast<size_t>(count));
    std::transform(vertices, vertices + count, _state->converted.begin(), ToSdlVertex);
    if (SDL_RenderGeometry(_state->renderer, sdlTexture, _state->converted.data(), count, indices, indexCount) != 0) {
        Log::Write(std::string("Drawing triangles failed: ") + SDL_GetError());
    }
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_state->renderer, &size.width, &size.height);
    return size;
}

Image SdlRenderer::ReadPixels() {
    const PixelSize size = OutputSize();
    Image image = Image::Blank(size.width, size.height);
    // An output without pixels ends here, before SDL is given a buffer with nothing in it.
    if (image.IsEmpty()) return image;
    // Rows are packed without padding, four bytes a pixel: a frame 540 pixels wide has a pitch of
    // 2160 bytes. RGBA32 means the byte order R, G, B, A in memory on both little-endian and
    // big-endian machines.
    if (SDL_RenderReadPixels(_state->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             size.width * 4) != 0) {
        Log::Write(std::string("Reading the frame's pixels failed: ") + SDL_GetError());
    }
    return image;
}

TextureId SdlRenderer::CreateTexture(int width, int height, const uint8_t* rgba) {
    assert(width > 0 && height > 0 && rgba != nullptr);
    SDL_Texture* texture =
        SDL_CreateTexture(_state->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Write("Could not create a " + std::to_string(width) + "x" + std::to_string(height) +
                   " texture: " + SDL_GetError());
        return {};
    }
    // A static texture starts with undefined contents, so the pixels are uploaded before the id is
    // given out.
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Taken only after SDL has made the texture, so a failed creation uses up no id.
    const TextureId id{++_state->lastTextureId};
    _state->textures.emplace(id.value, TextureEntry{texture, {width, height}});
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, PixelRect region, const uint8_t* rgba) {
    const TextureEntry* entry = _state->Find(texture);
    assert(entry != nullptr && rgba != nullptr);
    if (!entry) return;
    // The region must lie wholly inside: in a texture 64 wide, x 48 with width 16 just fits, as 48
    // + 16 = 64, while width 17 does not.
    assert(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
           region.x + region.width <= entry->size.width && region.y + region.height <= entry->size.height);
    const SDL_Rect rect{region.x, region.y, region.width, region.height};
    // The pitch is that of the region, not of the texture, because `rgba` holds the region's rows
    // alone: a region 16 wide advances 64 bytes a row.
    SDL_UpdateTexture(entry->texture, &rect, rgba, region.width * 4);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    const auto it = _state->textures.find(texture.value);
    // Destroying the same id twice is harmless, as the first call removed its entry.
    if (it == _state->textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _state->textures.erase(it);
}

PixelSize SdlRenderer::TextureSize(TextureId texture) const {
    const TextureEntry* entry = _state->Find(texture);
    return entry ? entry->size : PixelSize{};
}

}  // namespace Engine
