// Loads pictures into textures once and hands them out by file and shown size. SVG art is
// rasterised at the size it is shown at, rounded up to a few steps per doubling so a slightly
// different size reuses the texture; PNG files load at their own size. With a RasterCache an SVG
// is rasterised once per size across runs and its pixels read back after that. A file that is
// missing or damaged logs one line and gives a 1x1 magenta texture so the element stays visible.
#pragma once

#include "platform/render/PixelGeometry.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureId.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace Engine {

struct TextureInfo {
    TextureId id;
    PixelSize size;   // the texture's pixels (for SVG: the rasterised size, not the shown size)

    friend bool operator==(const TextureInfo&, const TextureInfo&) = default;
};

class TextureCache {
public:
    // Largest side an SVG is rasterised at, in pixels.
    static constexpr int MAX_SIDE = RasterCache::MAX_SIDE;

    // The cache creates its textures in `renderer`, which must outlive it. SVG pixels are looked
    // up in and stored to `disk` when given (it must outlive the cache too).
    explicit TextureCache(Renderer& renderer, RasterCache* disk = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the picture in `file` (a path the caller has resolved and checked), shown
    // at about `shownSize` pixels. SVG: rasterised to fit the size rounded up by BucketSide, its
    // aspect ratio kept. Other files: decoded at their own size, `shownSize` unused. Valid until
    // Clear or the cache's end.
    TextureInfo Load(const std::filesystem::path& file, PixelSize shownSize);
    // A 1x1 white texture for untextured quads that share a batch with textured ones.
    TextureInfo White();
    // The 1x1 magenta texture that stands in for pictures that could not be loaded.
    TextureInfo Missing();
    // Frees every texture loaded from a file (for example after the screen size changed, so the
    // art is rasterised anew); their ids become invalid, and broken files are tried again. White
    // and Missing stay.
    void Clear();

    // The side in pixels an SVG shown `pixels` wide (or high) is rasterised at: at least 1, rounded
    // up to a multiple of max(32, next power of two / 8), at most MAX_SIDE.
    static int BucketSide(int pixels);

private:
    using Key = std::tuple<std::string, int, int>;   // file, rasterised box width and height

    TextureInfo SolidTexture(std::optional<TextureInfo>& slot, Rgba8 colour);
    std::optional<TextureInfo> CreateFromFile(const std::filesystem::path& file, PixelSize box, bool isSvg);
    std::optional<Image> SvgPicture(const std::filesystem::path& file, PixelSize box);

    Renderer& _renderer;
    RasterCache* _disk;
    std::map<Key, TextureInfo> _loaded;
    std::set<std::string> _broken;   // files that failed once: Missing() at every size, logged once
    std::optional<TextureInfo> _white;
    std::optional<TextureInfo> _missing;
};

}  // namespace Engine
