// Text layout in four steps: decode and format the characters, measure each one, break the
// characters into lines, then write the quads. Line breaking is greedy: a line takes words
// while they fit and ends after the last breakable space; a word alone on a line that is
// still too wide is broken before the first character that does not fit.
#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Tolerance when comparing a line's width with the rectangle, canvas units.
constexpr float FIT_TOLERANCE = 0.001f;
constexpr size_t NO_GLYPH = static_cast<size_t>(-1);
// A tab is a fixed advance, not a tab stop: with a space 5 units wide it moves the pen 20 units
// wherever it stands in the line.
constexpr int TAB_SPACES = 4;

// A face at the pixel size a character is rendered at, with its metrics in canvas units.
struct SizedFace {
    Font* font = nullptr;  // null when nothing can be drawn
    int pixelSize = 0;
    float unitsPerPixel = 0.0f;
    FontMetrics metrics;  // canvas units
};

// Zero, negative, infinite and NaN scales fall back to one pixel per unit, so ResolveFace
// multiplies by a usable number.
float SafePixelsPerUnit(float pixelsPerUnit) {
    return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
}

// Glyphs render at the nearest whole pixel size; unitsPerPixel maps that size back to the
// exact canvas size, so layout does not depend on the rounding.
SizedFace ResolveFace(const CharacterFormat& format, const TextLayoutSettings& settings) {
    SizedFace sized;
    Font* font = settings.family.Face(format.style);
    // The early result keeps a null font and zero metrics; Measure tests that font before it asks
    // the atlas for a glyph.
    if (!font || !font->IsLoaded() || !std::isfinite(format.size) || !(format.size > 0.0f)) return sized;
    const float idealPixels = format.size * SafePixelsPerUnit(settings.pixelsPerUnit);
    const auto maxPixels = static_cast<float>(GlyphAtlas::MAX_PIXEL_SIZE);
    sized.font = font;
    // Size 14 at 1.5 pixels per unit gives 21 pixels and 14 / 21 = 0.667 units per pixel. The
    // lower clamp keeps the next division away from zero. Above the upper one the glyph renders at
    // the maximum and a larger unitsPerPixel stretches it to its canvas size.
    sized.pixelSize = static_cast<int>(std::lround(std::clamp(idealPixels, 1.0f, maxPixels)));
    sized.unitsPerPixel = format.size / static_cast<float>(sized.pixelSize);
    const FontMetrics pixels = font->Metrics(static_cast<float>(sized.pixelSize));
    sized.metrics = {pixels.ascender * sized.unitsPerPixel, pixels.descender * sized.unitsPerPixel,
                     pixels.lineHeight * sized.unitsPerPixel};
    return sized;
}

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x3000; }
bool IsNonBreakingSpace(char32_t c) { return c == 0x00A0 || c == 0x202F; }
// Line feed and tab fall in the first range too, so Measure handles '\n' before this test and
// exempts tabs from it.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200B || c == 0xFEFF; }

}  // namespace

TextMesh TextLayout::Build(std::string_view text, const TextLayoutSettings& settings) {
    TextMesh mesh;
    Build(text, settings, mesh);
    return mesh;
}

// The steps hand their results on in member buffers, so their order is fixed; code points, formats
// and elements share one index per character. Emit still reads the glyph pointers stored while
// measuring, so those atlas entries must stay in place until it returns.
void TextLayout::Build(std::string_view text, const TextLayoutSettings& settings, TextMesh& mesh) {
    ReadFormats(text, settings, mesh);
    MeasureElements(settings);
    BreakLines(settings);
    Emit(settings, mesh);
}

void TextLayout::ReadFormats(std::string_view text, const TextLayoutSettings& settings, TextMesh& mesh) {
    mesh.Clear();
    _codePoints.clear();
    Utf8::DecodeInto(text, _codePoints, &mesh.byteOffsets);
    CharacterFormat base;
    base.color = settings.color;
    base.size = settings.size;
    base.style = settings.style;
    if (settings.richText) {
        RichText::Parse(_codePoints, base, settings.colors ? *settings.colors : NamedColors::Standard(), _formats);
    } else {
        _formats.assign(_codePoints.size(), base);
    }
}

void TextLayout::MeasureElements(const TextLayoutSettings& settings) {
    _elements.resize(_codePoints.size());
    for (size_t i = 0; i < _codePoints.size(); ++i) _elements[i] = Measure(_codePoints[i], _formats[i], settings);
    CharacterFormat base;
    base.size = settings.size;
    base.style = settings.style;
    // A line feed returns from Measure before the atlas lookup but after the font metrics are set,
    // which is just what an empty line needs.
    _emptyLine = Measure('\n', base, settings);
}

TextLayout::Element TextLayout::Measure(char32_t codePoint, const CharacterFormat& format,
                                        const TextLayoutSettings& settings) {
    Element element;
    // Tag characters stay Hidden with zero advance, and CloseLine skips them, so a tag neither
    // takes room nor raises its line.
    if (format.role == CharacterRole::Markup) return element;
    const SizedFace face = ResolveFace(format, settings);
    element.ascent = face.metrics.ascender;
    element.descent = -face.metrics.descender;
    element.lineHeight = face.metrics.lineHeight;

    if (format.role == CharacterRole::Placeholder) {
        // The box is centred on the middle of the font's ascender-descender span, so an
        // icon sits on the line like a capital letter would.
        const float middle = (face.metrics.ascender + face.metrics.descender) * 0.5f;
        element.kind = ElementKind::Placeholder;
        element.advance = format.placeholderWidth;
        element.boxHeight = format.placeholderSize;
        // With ascender 8, descender -2 and a box of 20, the middle is 3 and the box runs from -7
        // to 13. Ascent becomes 13, descent 7, and the line height grows by 20 - 10 = 10. A box
        // shorter than the font span leaves the line height alone.
        element.boxBottom = middle - format.placeholderSize * 0.5f;
        element.ascent = std::max(element.ascent, element.boxBottom + element.boxHeight);
        element.descent = std::max(element.descent, -element.boxBottom);
        const float fontSpan = face.metrics.ascender - face.metrics.descender;
        element.lineHeight += std::max(0.0f, format.placeholderSize - fontSpan);
        return element;
    }
    if (codePoint == '\n') {
        element.kind = ElementKind::LineBreak;
        return element;
    }
    const bool isTab = codePoint == '\t';
    if (IsControl(codePoint) && !isTab) {
        element.breakAfter = codePoint == 0x200B;  // zero-width space
        return element;
    }
    // Without a usable font nothing is drawn and advances stay zero, but spaces remain places
    // where a line may end.
    if (!face.font) {
        element.kind = IsBreakingSpace(codePoint) || isTab ? ElementKind::Space : ElementKind::Hidden;
        element.breakAfter = element.kind == ElementKind::Space;
        return element;
    }
    const bool isSpace = isTab || IsBreakingSpace(codePoint) || IsNonBreakingSpace(codePoint);
    const AtlasGlyph& glyph = _atlas.Glyph(*face.font, face.pixelSize, isTab ? U' ' : codePoint);
    element.kind = isSpace ? ElementKind::Space : ElementKind::Glyph;
    element.breakAfter = isSpace && !IsNonBreakingSpace(codePoint);
    element.font = face.font;
    element.pixelSize = face.pixelSize;
    element.unitsPerPixel = face.unitsPerPixel;
    element.glyph = &glyph;
    element.advance = glyph.advance * face.unitsPerPixel * (isTab ? TAB_SPACES : 1);
    return element;
}

// Both indices must refer to Glyph elements, whose font is set. Kerning is looked up in pixels and
// scaled to canvas units; a pair that differs in face or pixel size gets none.
float TextLayout::KerningBefore(size_t index, size_t previous) const {
    const Element& left = _elements[previous];
    const Element& right = _elements[index];
    if (left.font != right.font || left.pixelSize != right.pixelSize) return 0.0f;
    return right.font->Kerning(_codePoints[previous], _codePoints[index], static_cast<float>(right.pixelSize)) *
           right.unitsPerPixel;
}

// Walks the elements once, placing each at the pen, and steps back to the last break when one does
// not fit. The elements after that break are then placed again, which overwrites their x. The loop
// ends because a line wraps only once it holds ink, so every wrapped line takes at least one
// character.
void TextLayout::BreakLines(const TextLayoutSettings& settings) {
    _lines.clear();
    const auto count = static_cast<uint32_t>(_elements.size());
    if (count == 0) return;
    const bool wrap = settings.wrap && settings.width > 0.0f;

    uint32_t first = 0;
    float pen = 0.0f;
    float inkWidth = 0.0f;        // pen after the line's last glyph or placeholder
    uint32_t lastBreak = 0;       // a line may end before this character (when > first)
    float inkWidthAtBreak = 0.0f;
    size_t previousGlyph = NO_GLYPH;
    bool hasInk = false;
    // Setting lastBreak equal to first means that the new line has no place to break yet.
    auto startLine = [&](uint32_t at) {
        first = lastBreak = at;
        pen = inkWidth = inkWidthAtBreak = 0.0f;
        previousGlyph = NO_GLYPH;
        hasInk = false;
    };

    uint32_t i = 0;
    while (i < count) {
        Element& element = _elements[i];
        switch (element.kind) {
        case ElementKind::LineBreak:
            element.x = pen;
            // The line feed belongs to the line it ends. Text "a\n" therefore gives the lines [0,
            // 2) and [2, 2), the second closed after the loop.
            CloseLine(first, i + 1, inkWidth, pen);
            startLine(i + 1);
            ++i;
            continue;
        case ElementKind::Hidden:
        case ElementKind::Space:
            element.x = pen;
            pen += element.advance;
            // A space ends the kerning pair, while a Hidden element does not, so two letters still
            // kern across a tag. Neither is checked against the width: spaces may run past the
            // edge.
            if (element.kind == ElementKind::Space) previousGlyph = NO_GLYPH;
            if (element.breakAfter) {
                lastBreak = i + 1;
                inkWidthAtBreak = inkWidth;
            }
            ++i;
            continue;
        case ElementKind::Glyph:
        case ElementKind::Placeholder: {
            const bool kerns = element.kind == ElementKind::Glyph && previousGlyph != NO_GLYPH;
            const float kerning = kerns ? KerningBefore(i, previousGlyph) : 0.0f;
            const float right = pen + kerning + element.advance;
            // At width 50, with letters 10 wide and a space 5 wide, the second b of "aaa bbb"
            // would end at 55. The line closes before index 4 with width 30, and i returns to the
            // first b. Without hasInk, a glyph wider than the rectangle would wrap forever.
            if (wrap && hasInk && right > settings.width + FIT_TOLERANCE) {
                const bool atSpace = lastBreak > first;
                const uint32_t breakAt = atSpace ? lastBreak : i;
                const float width = atSpace ? inkWidthAtBreak : inkWidth;
                // A wrapped line reports its ink width as its advance too, whereas lines ended by
                // a line feed or the end of the text report the pen.
                CloseLine(first, breakAt, width, width);
                startLine(breakAt);
                i = breakAt;
                continue;
            }
            element.x = pen + kerning;
            pen = inkWidth = right;
            hasInk = true;
            previousGlyph = element.kind == ElementKind::Glyph ? i : NO_GLYPH;
            ++i;
            continue;
        }
        }
    }
    CloseLine(first, count, inkWidth, pen);
}

void TextLayout::CloseLine(uint32_t first, uint32_t end, float width, float advance) {
    LineBox line{first, end, width, advance, 0.0f, 0.0f, 0.0f};
    bool measured = false;
    for (uint32_t i = first; i < end; ++i) {
        const Element& element = _elements[i];
        if (element.kind == ElementKind::Hidden) continue;
        line.ascent = std::max(line.ascent, element.ascent);
        line.descent = std::max(line.descent, element.descent);
        line.height = std::max(line.height, element.lineHeight);
        measured = true;
    }
    // Reached by an empty range or one with nothing but Hidden elements. A line holding just a
    // line feed is measured from that character's own format instead.
    if (!measured) {
        line.ascent = _emptyLine.ascent;
        line.descent = _emptyLine.descent;
        line.height = _emptyLine.lineHeight;
    }
    _lines.push_back(line);
}

void TextLayout::Emit(const TextLayoutSettings& settings, TextMesh& mesh) const {
    const size_t count = _elements.size();
    mesh.vertices.resize(count * 4);
    mesh.pages.assign(count, 0);
    mesh.firstVertex.resize(count);
    if (_lines.empty()) return;

    // Three lines with ascent 8, descent 2 and height 12 at spacing 1 give 8 + 2 + 24 = 34. The
    // first line's height is left out, since its ascent starts the block.
    float blockHeight = _lines.front().ascent + _lines.back().descent;
    for (size_t i = 1; i < _lines.size(); ++i) blockHeight += _lines[i].height * settings.lineSpacing;
    float baseline = settings.height - _lines.front().ascent;
    if (settings.verticalAlignment == VerticalAlignment::Middle) {
        // Y grows upwards from the rectangle's bottom edge. With height 100 and a block of 34 the
        // first baseline is 67 - 8 = 59, leaving 33 units above and below the block.
        baseline = (settings.height + blockHeight) * 0.5f - _lines.front().ascent;
    } else if (settings.verticalAlignment == VerticalAlignment::Bottom) {
        baseline = blockHeight - _lines.front().ascent;
    }
    // Subtracted from each position, so the mesh's coordinates are relative to the pivot point.
    const Vec2 origin{settings.pivot.x * settings.width, settings.pivot.y * settings.height};
    const Vec2 transparent = _atlas.TransparentUv();

    float widest = 0.0f;
    for (size_t lineIndex = 0; lineIndex < _lines.size(); ++lineIndex) {
        const LineBox& line = _lines[lineIndex];
        if (lineIndex > 0) baseline -= line.height * settings.lineSpacing;
        widest = std::max(widest, line.width);
        float left = 0.0f;
        if (settings.horizontalAlignment == HorizontalAlignment::Center) {
            // This goes negative for a line wider than the rectangle, which then overflows equally
            // on both sides.
            left = (settings.width - line.width) * 0.5f;
        } else if (settings.horizontalAlignment == HorizontalAlignment::Right) {
            left = settings.width - line.width;
        }
        mesh.lines.push_back({line.first, line.end - line.first, line.width, baseline - origin.y, left + line.advance - origin.x});

        for (uint32_t k = line.first; k < line.end; ++k) {
            const Element& element = _elements[k];
            const Color color = _formats[k].color;
            // Quads are placed by character index, not by drawing order, so hidden characters keep
            // their four vertices too.
            TextVertex* quad = &mesh.vertices[static_cast<size_t>(k) * 4];
            mesh.firstVertex[k] = k * 4;
            const float penX = left + element.x - origin.x;
            const float penY = baseline - origin.y;
            // Spaces, line breaks and hidden characters keep this zero-size quad at the pen; a
            // placeholder gets a real box but still the transparent texture point.
            float x0 = penX, x1 = penX, top = penY, bottom = penY;
            Vec2 uvMin = transparent, uvMax = transparent;
            if (element.kind == ElementKind::Glyph) {
                const AtlasGlyph& glyph = *element.glyph;
                x0 = penX + glyph.left * element.unitsPerPixel;
                x1 = x0 + glyph.width * element.unitsPerPixel;
                top = penY + glyph.top * element.unitsPerPixel;
                bottom = top - glyph.height * element.unitsPerPixel;
                uvMin = glyph.uvMin;
                uvMax = glyph.uvMax;
                mesh.pages[k] = glyph.page;
            } else if (element.kind == ElementKind::Placeholder) {
                x1 = penX + element.advance;
                bottom = penY + element.boxBottom;
                top = bottom + element.boxHeight;
            }
            // Corners run top left, top right, bottom right, bottom left; uvMin.y belongs to the
            // top edge.
            quad[0] = {{x0, top}, color, uvMin};
            quad[1] = {{x1, top}, color, {uvMax.x, uvMin.y}};
            quad[2] = {{x1, bottom}, color, uvMax};
            quad[3] = {{x0, bottom}, color, {uvMin.x, uvMax.y}};
        }
    }
    mesh.preferredSize = {widest, blockHeight};
}

}  // namespace Engine
