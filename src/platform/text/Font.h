// One font face (one TTF or OTF file) opened with FreeType: line metrics, kerning and glyph
// rasterising at a pixel size. A file that cannot be opened gives an unloaded font that
// answers every question with zeros, so text using it still lays out (as empty quads).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

// Vertical metrics of a face at one pixel size, in pixels, y up from the baseline.
struct FontMetrics {
    float ascender = 0.0f;    // top of the tallest letters, above the baseline
    float descender = 0.0f;   // bottom of the descenders, negative (below the baseline)
    float lineHeight = 0.0f;  // baseline-to-baseline distance the font asks for
};

// A glyph rendered as 8-bit coverage; metrics in pixels, y up from the pen on the baseline.
struct RasterisedGlyph {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width * height bytes, rows top to bottom
    float left = 0.0f;              // from the pen to the bitmap's left edge
    float top = 0.0f;               // from the baseline up to the bitmap's top edge
    float advance = 0.0f;           // pen movement to the next glyph (unhinted, fractional)
};

class Font {
public:
    // Opens the face in `path`; check IsLoaded(). Logs nothing (FontLibrary does).
    explicit Font(std::filesystem::path path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // True when the file was opened and holds a scalable face.
    bool IsLoaded() const { return _face != nullptr; }
    // The file this font was opened from.
    const std::filesystem::path& Path() const { return _path; }
    // A number no other font of this process has; the glyph atlas keys its glyphs by it.
    uint32_t Id() const { return _id; }

    // Line metrics at `pixelSize` pixels per em.
    FontMetrics Metrics(float pixelSize) const;
    // True when the face carries a kerning table.
    bool HasKerning() const;
    // Kerning adjustment in pixels between `left` and `right` at `pixelSize` (0 without a table).
    float Kerning(char32_t left, char32_t right, float pixelSize);
    // Renders `codePoint` at `pixelSize` pixels per em (the face's missing-glyph box when the
    // face has no such character). Returns false only for an unloaded font.
    bool Rasterise(char32_t codePoint, int pixelSize, RasterisedGlyph& out);

private:
    struct Face;  // the FreeType face and its library, defined in Font.cpp

    std::filesystem::path _path;
    uint32_t _id;
    std::unique_ptr<Face> _face;
    float _unitsPerEm = 1.0f;
    std::unordered_map<uint64_t, int32_t> _kerningInFontUnits;  // by (left << 32 | right)
};

}  // namespace Engine
