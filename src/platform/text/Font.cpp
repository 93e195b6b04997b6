// FreeType behind the Font interface. All faces share one FreeType library, created with
// the first font and released with the last. Metrics and kerning are computed from the
// face's unscaled values, so asking for another size never changes the face's state.
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cassert>
#include <cstring>

namespace Engine {
namespace {

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using SharedLibrary = std::shared_ptr<std::remove_pointer_t<FT_Library>>;

SharedLibrary AcquireLibrary() {
    static std::weak_ptr<std::remove_pointer_t<FT_Library>> shared;
    SharedLibrary library = shared.lock();
    if (library) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    library = SharedLibrary(raw, LibraryDeleter{});
    shared = library;
    return library;
}

uint32_t NextFontId() {
    static uint32_t lastId = 0;
    return ++lastId;
}

void CopyCoverage(const FT_Bitmap& bitmap, RasterisedGlyph& out) {
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width, source, out.width);
    }
}

}  // namespace

struct Font::Face {
    SharedLibrary library;  // declared first: released after the face
    FT_Face face = nullptr;
    int pixelSize = 0;      // the size last set on the face

    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::filesystem::path path) : _path(std::move(path)), _id(NextFontId()) {
    auto face = std::make_unique<Face>();
    face->library = AcquireLibrary();
    if (!face->library) return;
    if (FT_New_Face(face->library.get(), _path.string().c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        return;
    }
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) return;
    _unitsPerEm = static_cast<float>(face->face->units_per_EM);
    _face = std::move(face);
}

Font::~Font() = default;

FontMetrics Font::Metrics(float pixelSize) const {
    if (!_face) return {};
    const float scale = pixelSize / _unitsPerEm;
    const FT_Face face = _face->face;
    return {face->ascender * scale, face->descender * scale, face->height * scale};
}

bool Font::HasKerning() const { return _face && FT_HAS_KERNING(_face->face); }

float Font::Kerning(char32_t left, char32_t right, float pixelSize) {
    if (!HasKerning()) return 0.0f;
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    auto found = _kerningInFontUnits.find(pair);
    if (found == _kerningInFontUnits.end()) {
        const FT_Face face = _face->face;
        FT_Vector delta{0, 0};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &delta);
        found = _kerningInFontUnits.emplace(pair, static_cast<int32_t>(delta.x)).first;
    }
    return found->second * pixelSize / _unitsPerEm;
}

bool Font::Rasterise(char32_t codePoint, int pixelSize, RasterisedGlyph& out) {
    assert(pixelSize > 0);
    out = RasterisedGlyph{};
    if (!_face) return false;
    const FT_Face face = _face->face;
    if (_face->pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        _face->pixelSize = pixelSize;
    }
    // Light hinting sharpens horizontal stems only, so glyph widths keep the font's design.
    if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0 &&
        FT_Load_Glyph(face, 0, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return true;  // nothing drawable: an empty glyph with no advance
    }
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) CopyCoverage(slot->bitmap, out);
    out.left = static_cast<float>(slot->bitmap_left);
    out.top = static_cast<float>(slot->bitmap_top);
    out.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    return true;
}

}  // namespace Engine
