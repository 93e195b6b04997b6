// A UI label: a UTF-8 string laid out in the element's rectangle with the text module (font
// family, size in canvas units, style, alignment, wrapping or overflow, line spacing, rich-text
// tags, optional best fit) and drawn from the glyph atlas. The mesh is kept between frames and
// rebuilt only when an input changes; it has four vertices per character of the laid-out string
// (markup included) unless vertical truncation cut off lines that do not fit. A TextSource on
// the same object may give the string to lay out instead of `text`; MeshModifiers on it may
// rewrite the mesh after each rebuild.
#pragma once

#include "platform/text/FontStyle.h"
#include "platform/text/TextLayoutSettings.h"
#include "platform/text/TextMesh.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <string_view>

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<HorizontalWrapMode> {
    static const std::vector<std::pair<HorizontalWrapMode, const char*>>& Get();
};
template <>
struct EnumNames<VerticalWrapMode> {
    static const std::vector<std::pair<VerticalWrapMode, const char*>>& Get();
};
template <>
struct EnumNames<FontStyle> {
    static const std::vector<std::pair<FontStyle, const char*>>& Get();
};

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    std::string text;
    std::string font{"DejaVuSans"};  // family name, see UiFonts
    // Sizes are used within 1..MAX_FONT_SIZE canvas units whatever a file sets: a glyph is
    // rasterised at size times the canvas scale, and the shipped texts stay under 140.
    static constexpr int MAX_FONT_SIZE = 1024;

    int fontSize = 36;               // canvas units per em
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;     // shrink (or grow) the size to the largest that fits the rectangle
                              // without breaking a word across lines
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    // The mesh of the last rebuild: own space (origin at the pivot), valid until the next one.
    const TextMesh& Mesh() const { return _mesh; }
    // Font size the mesh was built with (differs from fontSize under best fit).
    float BuiltFontSize() const { return _builtSize; }
    // Rebuilds the mesh when an input changed since the last build; `pixelsPerUnit` is the
    // canvas scale factor (glyphs are rendered at fontSize * pixelsPerUnit pixels).
    void UpdateMesh(float pixelsPerUnit);
    // Forces the next UpdateMesh to rebuild (after a change the Text can not see itself).
    void SetVerticesDirty() { _dirty = true; }
    // Width of the string on one line and height at the current width, canvas units.
    Vec2 PreferredSize();
    // The string that is laid out: `text`, unless a TextSource on the object gives another.
    std::string_view LaidOutText() const;

    void Draw(UiDrawContext& context) override;

    static void Register(ComponentRegistry& registry);

private:
    struct Inputs {
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        Color color;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        float lineSpacing = 1.0f;
        bool richText = true;
        bool bestFit = false;
        int bestFitMinSize = 0;
        int bestFitMaxSize = 0;
        Vec2 size;
        Vec2 pivot;
        float pixelsPerUnit = 1.0f;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };

    Inputs CurrentInputs(float pixelsPerUnit) const;
    TextLayoutSettings Settings(const Inputs& inputs, float size) const;
    float ChooseBestFitSize(const Inputs& inputs);
    void Truncate(const Inputs& inputs, float size);
    void RunModifiers();

    TextMesh _mesh;
    TextMesh _scratch;  // measuring for preferred sizes and best fit
    Inputs _built;
    std::string _builtText;
    std::string _builtFont;
    float _builtSize = 0.0f;
    bool _dirty = true;
};

}  // namespace Engine
