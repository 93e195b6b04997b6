// Lays text out into a TextMesh: rich-text formats, glyphs from the atlas (rendered at
// size * pixelsPerUnit pixels so text is crisp, placed in canvas units), kerning, word
// wrapping (a word longer than the line is broken between characters), explicit line
// breaks, per-line horizontal alignment, vertical alignment of the block and line spacing.
// The first line's ascender touches the top of the block; each further baseline lies
// lineSpacing * (the tallest font line height on that line) below the previous one. The
// block runs from the first ascender to the last descender (preferredSize.y); its width is
// the widest line, trailing spaces left out. Text that overflows the rectangle is still
// laid out in full: the mesh always has four vertices per character.
// Keeps scratch buffers between calls; not thread-safe.
#pragma once

#include "platform/text/GlyphAtlas.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayoutSettings.h"
#include "platform/text/TextMesh.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextLayout {
public:
    // Glyphs come from `atlas`, which must outlive the layout.
    explicit TextLayout(GlyphAtlas& atlas) : _atlas(atlas) {}

    // Lays out the UTF-8 `text` into `mesh`, replacing its contents and reusing its storage.
    void Build(std::string_view text, const TextLayoutSettings& settings, TextMesh& mesh);
    // Same, into a new mesh.
    TextMesh Build(std::string_view text, const TextLayoutSettings& settings);

private:
    enum class ElementKind : uint8_t { Glyph, Space, LineBreak, Hidden, Placeholder };

    // One character measured in canvas units; `x` is its pen position in its line.
    struct Element {
        ElementKind kind = ElementKind::Hidden;
        bool breakAfter = false;  // a line may end after this character
        Font* font = nullptr;
        int pixelSize = 0;
        float unitsPerPixel = 0.0f;
        const AtlasGlyph* glyph = nullptr;
        float advance = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;  // below the baseline, positive
        float lineHeight = 0.0f;
        float boxBottom = 0.0f;  // Placeholder: bottom of the box relative to the baseline
        float boxHeight = 0.0f;
        float x = 0.0f;
    };

    struct LineBox {
        uint32_t first = 0;
        uint32_t end = 0;  // one past the last character
        float width = 0.0f;
        float advance = 0.0f;  // the pen after the last character, trailing spaces included
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
    };

    void ReadFormats(std::string_view text, const TextLayoutSettings& settings, TextMesh& mesh);
    void MeasureElements(const TextLayoutSettings& settings);
    Element Measure(char32_t codePoint, const CharacterFormat& format, const TextLayoutSettings& settings);
    void BreakLines(const TextLayoutSettings& settings);
    void CloseLine(uint32_t first, uint32_t end, float width, float advance);
    float KerningBefore(size_t index, size_t previous) const;
    void Emit(const TextLayoutSettings& settings, TextMesh& mesh) const;

    GlyphAtlas& _atlas;
    std::u32string _codePoints;
    std::vector<CharacterFormat> _formats;
    std::vector<Element> _elements;
    std::vector<LineBox> _lines;
    Element _emptyLine;  // metrics of a line without characters, from the base format
};

}  // namespace Engine
