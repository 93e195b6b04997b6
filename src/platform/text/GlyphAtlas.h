// Texture pages of rasterised glyphs, shared by every font and size of a FontLibrary.
// Glyphs are rendered on first use and packed in rows (shelves) with transparent padding on
// any page with room; a page is added when none has, and a glyph too big for a page gets a
// larger page.
// Pages keep only the glyph coverage, one byte per texel; their textures are RGBA8, white with
// the coverage in alpha (PageRgba). Texel (0, 0) of every page stays transparent so collapsed
// and placeholder quads can point their UVs at it.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Font;

// One glyph at one size: where its pixels are and how to place them. Pixel values are in
// the glyph's own pixel size, y up from the pen on the baseline.
struct AtlasGlyph {
    uint32_t page = 0;
    Vec2 uvMin;  // top-left corner of the bitmap in 0..1 texture space (v grows downwards)
    Vec2 uvMax;  // bottom-right corner; equal to uvMin for glyphs without pixels (spaces)
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width * height bytes, rows top to bottom
    uint64_t version = 0;           // the atlas version of this page's last pixel change
};

// Rows [first, first + count) of a page; count 0 when nothing is in it.
struct AtlasRows {
    int first = 0;
    int count = 0;
};

class GlyphAtlas {
public:
    // Pages of `pageSize` x `pageSize` texels; `padding` transparent texels around each glyph.
    explicit GlyphAtlas(int pageSize = 512, int padding = 1);

    // The glyph for `codePoint` of a loaded `font` at `pixelSize` (1..MAX_PIXEL_SIZE),
    // rendered now if it is new. The reference stays valid as long as the atlas.
    const AtlasGlyph& Glyph(Font& font, int pixelSize, char32_t codePoint);

    // Number of pages, at least 1.
    size_t PageCount() const { return _pages.size(); }
    // Page `index` (< PageCount()); the reference stays valid as long as the atlas.
    const AtlasPage& Page(size_t index) const { return _pages[index]->pixels; }
    // Increases whenever pixels of any page change; a renderer re-uploads pages whose
    // `version` is newer than the one it holds. Starts at 0 with one empty page.
    uint64_t Version() const { return _version; }
    // UV of the always transparent texel (0, 0) of page 0.
    Vec2 TransparentUv() const;
    // The rows of page `index` that took glyphs after atlas version `since`, from the first to
    // the last shelf that did (count 0 when none did): what a texture made from the page at that
    // version needs to be up to date.
    AtlasRows ChangedRows(size_t index, uint64_t since) const;
    // Texture pixels of `rows` of page `index`: RGBA8, white with the coverage in alpha,
    // page width * rows.count * 4 bytes.
    std::vector<uint8_t> PageRgba(size_t index, AtlasRows rows) const;
    // Number of glyphs rendered so far (each font, size and character once).
    size_t GlyphCount() const { return _glyphs.size(); }

    // Largest size glyphs are rendered at; larger text scales these bitmaps up. A glyph too
    // big for a default page gets a larger page of its own.
    static constexpr int MAX_PIXEL_SIZE = 512;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursorX = 0;
        uint64_t version = 0;  // the atlas version of the last glyph put on this shelf
    };
    struct PackedPage {
        AtlasPage pixels;
        std::vector<Shelf> shelves;
    };
    struct Slot {
        uint32_t page = 0;
        int x = 0;
        int y = 0;
    };

    const AtlasGlyph& Add(uint64_t key, Font& font, int pixelSize, char32_t codePoint);
    Slot Allocate(int width, int height);
    // Puts the glyph on the lowest shelf with room for it, when it is snug (if asked so).
    bool PlaceOnShelf(int width, int height, bool snugOnly, Slot& slot);
    // Opens a shelf for the glyph below the last one of the page, when the page has room.
    bool OpenShelf(uint32_t pageIndex, int width, int height, Slot& slot);
    Shelf& ShelfAt(uint32_t pageIndex, int y);
    uint32_t LastPage() const { return static_cast<uint32_t>(_pages.size() - 1); }
    void AddPage(int size);
    void CopyCoverage(const Slot& slot, int width, int height, const std::vector<uint8_t>& coverage);

    int _pageSize;
    int _padding;
    uint64_t _version = 0;
    std::vector<std::unique_ptr<PackedPage>> _pages;
    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;  // by font id, pixel size and code point
};

}  // namespace Engine
