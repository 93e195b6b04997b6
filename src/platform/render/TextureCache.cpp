// Texture loading and caching by (file, size bucket), with the stand-in for broken files. A
// broken file is remembered by name, so it is logged once whatever size it is asked for.
#include "platform/render/TextureCache.h"

#include "platform/render/ImageFile.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace Engine {
namespace {

// Turns picture files into renderer textures and keeps them for reuse. A load first consults the
// failed files, then the loaded textures, and only then reads and decodes, so a repeated request
// costs a lookup. SVG files go through an optional disk store of rasterised pixels; other files
// are decoded directly. Clear forgets both loaded and failed files, while the two solid textures
// last until the destructor.
bool IsSvgFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

constexpr Rgba8 WHITE{255, 255, 255, 255};
constexpr Rgba8 MAGENTA{255, 0, 255, 255};

}  // namespace

TextureCache::TextureCache(Renderer& renderer, RasterCache* disk) : _renderer(renderer), _disk(disk) {}

TextureCache::~TextureCache() {
    Clear();
    if (_white) _renderer.DestroyTexture(_white->id);
    if (_missing) _renderer.DestroyTexture(_missing->id);
}

int TextureCache::BucketSide(int pixels) {
    // Returning early for large input also keeps the rounding sum below from overflowing.
    if (pixels >= MAX_SIDE) return MAX_SIDE;
    const int side = std::max(pixels, 1);
    // 300 gives 512 / 8 = 64 and rounds up to 320; 100 gives 16, raised to 32, and rounds up to
    // 128, MAX_SIDE permitting.
    const int step = std::max(32, static_cast<int>(std::bit_ceil(static_cast<unsigned>(side))) / 8);
    return std::min((side + step - 1) / step * step, MAX_SIDE);
}

TextureInfo TextureCache::Load(const std::filesystem::path& file, PixelSize shownSize) {
    // Tested by name before any size is worked out, so one failure answers for every size until
    // Clear.
    if (_broken.contains(file.string())) return Missing();
    const bool isSvg = IsSvgFile(file);
    // Other files get an empty box, so all their shown sizes share one entry.
    const PixelSize box = isSvg ? PixelSize{BucketSide(shownSize.width), BucketSide(shownSize.height)} : PixelSize{};
    const Key key{file.string(), box.width, box.height};
    if (const auto it = _loaded.find(key); it != _loaded.end()) return it->second;
    const std::optional<TextureInfo> info = CreateFromFile(file, box, isSvg);
    if (!info) {
        _broken.insert(file.string());
        return Missing();
    }
    _loaded.emplace(key, *info);
    return *info;
}

std::optional<TextureInfo> TextureCache::CreateFromFile(const std::filesystem::path& file, PixelSize box,
                                                        bool isSvg) {
    const std::optional<Image> image = isSvg ? SvgPicture(file, box) : ImageFile::Load(file);
    if (!image) return std::nullopt;
    const TextureId id = _renderer.CreateTexture(image->width, image->height, image->pixels.data());
    // A texture the renderer could not create counts as a broken file too.
    if (id.IsNone()) return std::nullopt;
    return TextureInfo{id, image->Size()};
}

// The SVG's pixels from the disk cache when it holds them for this version of the file, else
// rasterised (and stored for the next time).
std::optional<Image> TextureCache::SvgPicture(const std::filesystem::path& file, PixelSize box) {
    // Read even when the pixels are on disk, because the key is made from the document's text.
    const std::optional<std::string> document = ImageFile::ReadSvg(file);
    if (!document) return std::nullopt;
    if (!_disk) return ImageFile::RasteriseSvg(*document, box.width, box.height, file);
    const RasterKey key = RasterKey::Of(file, *document, box);
    if (std::optional<Image> cached = _disk->Find(key)) return cached;
    std::optional<Image> image = ImageFile::RasteriseSvg(*document, box.width, box.height, file);
    if (image) _disk->Store(key, *image);
    return image;
}

TextureInfo TextureCache::White() { return SolidTexture(_white, WHITE); }

TextureInfo TextureCache::Missing() { return SolidTexture(_missing, MAGENTA); }

TextureInfo TextureCache::SolidTexture(std::optional<TextureInfo>& slot, Rgba8 colour) {
    // Created on first use; the slot is a member, so later calls return the same id.
    if (!slot) {
        const Image pixel = Image::Filled(1, 1, colour);
        slot = TextureInfo{_renderer.CreateTexture(1, 1, pixel.pixels.data()), {1, 1}};
    }
    return *slot;
}

void TextureCache::Clear() {
    for (const auto& [key, info] : _loaded) _renderer.DestroyTexture(info.id);
    _loaded.clear();
    _broken.clear();
}

}  // namespace Engine
