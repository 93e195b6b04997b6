// Shelf packing of glyph bitmaps into coverage pages. A glyph takes the lowest shelf of any
// page that has room for it when that shelf is little taller than the glyph; otherwise it opens
// a shelf on the first page with room below its shelves, and only then takes a shelf that fits
// loosely or a new page (shelves are only opened, never reorganised). Glyphs without pixels
// take no space at all.
#include "platform/text/GlyphAtlas.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace Engine {
namespace {

// The texels at the top-left corner that no glyph ever covers.
constexpr int RESERVED_TEXELS = 1;

// Packs the three parts into separate bit ranges: a Unicode code point fits in bits 0 to 20, a
// size up to MAX_PIXEL_SIZE (512) in bits 21 to 30, and the font id starts at bit 32. Size 32 with
// 'A' (65) gives 32 * 2097152 + 65 = 67108929 in the low half. A larger size limit must still stay
// below bit 32, or keys of different fonts would collide.
uint64_t GlyphKey(const Font& font, int pixelSize, char32_t codePoint) {
    return (static_cast<uint64_t>(font.Id()) << 32) | (static_cast<uint64_t>(pixelSize) << 21) | codePoint;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int padding) : _pageSize(pageSize), _padding(padding) {
    assert(pageSize >= 16 && padding >= 0);
    // TransparentUv reads the front page without a check, so one page has to exist from the start.
    AddPage(_pageSize);
}

Vec2 GlyphAtlas::TransparentUv() const {
    const AtlasPage& first = _pages.front()->pixels;
    // Half a texel in from the corner is the centre of texel (0, 0); on a 512 page that is 0.5 /
    // 512, about 0.00098.
    return {0.5f / static_cast<float>(first.width), 0.5f / static_cast<float>(first.height)};
}

const AtlasGlyph& GlyphAtlas::Glyph(Font& font, int pixelSize, char32_t codePoint) {
    assert(font.IsLoaded());
    assert(pixelSize >= 1 && pixelSize <= MAX_PIXEL_SIZE);
    const uint64_t key = GlyphKey(font, pixelSize, codePoint);
    const auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;
    return Add(key, font, pixelSize, codePoint);
}

const AtlasGlyph& GlyphAtlas::Add(uint64_t key, Font& font, int pixelSize, char32_t codePoint) {
    RasterisedGlyph bitmap;
    font.Rasterise(codePoint, pixelSize, bitmap);
    AtlasGlyph glyph;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    glyph.advance = bitmap.advance;
    // A glyph without pixels keeps this: both corners on the transparent texel, page 0 and zero
    // width and height. It is cached like the others, so a space is rasterised once per font and
    // size.
    glyph.uvMin = glyph.uvMax = TransparentUv();
    if (bitmap.width > 0 && bitmap.height > 0) {
        // The slot includes padding on both sides: a 10 x 12 bitmap with padding 1 asks for 12 x
        // 14 and is copied one texel in from the slot's corner.
        const Slot slot = Allocate(bitmap.width + 2 * _padding, bitmap.height + 2 * _padding);
        const Slot inner{slot.page, slot.x + _padding, slot.y + _padding};
        CopyCoverage(inner, bitmap.width, bitmap.height, bitmap.coverage);
        const AtlasPage& page = _pages[slot.page]->pixels;
        const float pageWidth = static_cast<float>(page.width);
        const float pageHeight = static_cast<float>(page.height);
        glyph.page = slot.page;
        glyph.width = static_cast<float>(bitmap.width);
        glyph.height = static_cast<float>(bitmap.height);
        // Divides by the size of the glyph's own page, which may be larger than _pageSize. Pages
        // are not resized after creation, so cached UVs stay correct.
        glyph.uvMin = {inner.x / pageWidth, inner.y / pageHeight};
        glyph.uvMax = {(inner.x + bitmap.width) / pageWidth, (inner.y + bitmap.height) / pageHeight};
    }
    // Elements of an unordered_map keep their address when it rehashes, which is why callers may
    // hold the reference while more glyphs are added.
    return _glyphs.emplace(key, glyph).first->second;
}

GlyphAtlas::Slot GlyphAtlas::Allocate(int width, int height) {
    Slot slot;
    if (PlaceOnShelf(width, height, true, slot)) return slot;
    for (uint32_t page = 0; page < _pages.size(); ++page) {
        if (OpenShelf(page, width, height, slot)) return slot;
    }
    if (PlaceOnShelf(width, height, false, slot)) return slot;
    // The first shelf of a page starts one texel in, so that texel counts towards the size. With
    // 512 pages, a slot 512 wide needs 513 and gets a 1024 page.
    const int needed = std::max(width, height) + RESERVED_TEXELS;
    AddPage(needed <= _pageSize ? _pageSize : static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed))));
    // The call stays outside the assert because it does the placing; inside, it would vanish from
    // builds with NDEBUG.
    const bool placed = OpenShelf(LastPage(), width, height, slot);
    assert(placed);
    (void)placed;
    return slot;
}

// Checking snugness on the lowest fitting shelf is enough, since the other fitting shelves are at
// least as tall. A slot 20 high accepts a snug shelf up to 20 + 5 + 2 = 27. On failure neither
// `slot` nor the shelves change.
bool GlyphAtlas::PlaceOnShelf(int width, int height, bool snugOnly, Slot& slot) {
    uint32_t bestPage = 0;
    Shelf* best = nullptr;
    for (uint32_t page = 0; page < _pages.size(); ++page) {
        for (Shelf& shelf : _pages[page]->shelves) {
            const bool fits = height <= shelf.height && shelf.cursorX + width <= _pages[page]->pixels.width;
            if (fits && (!best || shelf.height < best->height)) bestPage = page, best = &shelf;
        }
    }
    // A shelf at most a quarter taller than the glyph (and 2 texels) wastes little above it.
    if (!best || (snugOnly && best->height > height + height / 4 + 2)) return false;
    slot = {bestPage, best->cursorX, best->y};
    best->cursorX += width;
    return true;
}

bool GlyphAtlas::OpenShelf(uint32_t pageIndex, int width, int height, Slot& slot) {
    PackedPage& page = *_pages[pageIndex];
    // A new shelf below the last one; the first shelf starts right of the reserved texel.
    const bool first = page.shelves.empty();
    const int shelfY = first ? 0 : page.shelves.back().y + page.shelves.back().height;
    const int startX = first ? RESERVED_TEXELS : 0;
    if (shelfY + height > page.pixels.height || startX + width > page.pixels.width) return false;
    // The shelf's height is fixed by its first glyph, and the cursor starts behind that glyph. The
    // shelf's version stays 0 until CopyCoverage stamps it.
    page.shelves.push_back({shelfY, height, startX + width});
    slot = {pageIndex, startX, shelfY};
    return true;
}

// Finds the shelf containing row `y`, which may lie inside it because of the padding. Shelves are
// appended downwards and so sorted by y: with shelves at 0, 20 and 50, row 21 finds 50 as the
// first one below and steps back to 20.
GlyphAtlas::Shelf& GlyphAtlas::ShelfAt(uint32_t pageIndex, int y) {
    std::vector<Shelf>& shelves = _pages[pageIndex]->shelves;
    const auto below = std::upper_bound(shelves.begin(), shelves.end(), y,
                                        [](int row, const Shelf& shelf) { return row < shelf.y; });
    assert(below != shelves.begin());
    return *(below - 1);
}

void GlyphAtlas::AddPage(int size) {
    auto page = std::make_unique<PackedPage>();
    page->pixels.width = size;
    page->pixels.height = size;
    // Starting from zero is what makes padding and the reserved texel transparent, as CopyCoverage
    // writes bitmap texels only.
    page->pixels.coverage.assign(static_cast<size_t>(size) * size, 0);
    page->pixels.version = _version;
    _pages.push_back(std::move(page));
}

void GlyphAtlas::CopyCoverage(const Slot& slot, int width, int height, const std::vector<uint8_t>& coverage) {
    AtlasPage& page = _pages[slot.page]->pixels;
    for (int row = 0; row < height; ++row) {
        // Bitmap rows are packed `width` bytes apart, page rows page.width bytes apart, so the
        // copy goes row by row.
        std::copy_n(coverage.data() + static_cast<size_t>(row) * width, width,
                    page.coverage.data() + static_cast<size_t>(slot.y + row) * page.width + slot.x);
    }
    // Page and shelf get the same new version, so comparing either with an older version shows the
    // change.
    page.version = ++_version;
    ShelfAt(slot.page, slot.y).version = _version;
}

// Returns one span, which can include unchanged shelves. With shelves at rows 0-20, 20-50 and
// 50-60 of versions 5, 2 and 7, `since` 4 gives first 0 and count 60.
AtlasRows GlyphAtlas::ChangedRows(size_t index, uint64_t since) const {
    int first = -1;
    int end = 0;
    for (const Shelf& shelf : _pages[index]->shelves) {
        if (shelf.version <= since) continue;
        if (first < 0) first = shelf.y;
        end = shelf.y + shelf.height;
    }
    return first < 0 ? AtlasRows{} : AtlasRows{first, end - first};
}

std::vector<uint8_t> GlyphAtlas::PageRgba(size_t index, AtlasRows rows) const {
    const AtlasPage& page = _pages[index]->pixels;
    assert(rows.first >= 0 && rows.count >= 0 && rows.first + rows.count <= page.height);
    const size_t texels = static_cast<size_t>(page.width) * rows.count;
    const uint8_t* coverage = page.coverage.data() + static_cast<size_t>(page.width) * rows.first;
    // Fills all four channels with 255, so the loop only has to replace alpha.
    std::vector<uint8_t> rgba(texels * 4, 255);
    for (size_t i = 0; i < texels; ++i) rgba[i * 4 + 3] = coverage[i];
    return rgba;
}

}  // namespace Engine
