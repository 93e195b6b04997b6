// Text layout for the UI: rebuild only on change, truncation, best fit, mesh modifiers and
// drawing the glyph quads from the atlas pages.
#include "platform/ui/Text.h"

#include "platform/text/Utf8.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/TextSource.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Slack when checking whether laid-out text fits its rectangle, canvas units.
constexpr float FIT_SLACK = 0.5f;

// The anchor's value counts along rows of three, so the remainder is the column and, in
// ToVertical, the quotient is the row. Value 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle. Both
// functions rely on that enum order.
HorizontalAlignment ToHorizontal(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 1: return HorizontalAlignment::Center;
    case 2: return HorizontalAlignment::Right;
    default: return HorizontalAlignment::Left;
    }
}

VerticalAlignment ToVertical(TextAnchor anchor) {
    switch (static_cast<int>(anchor) / 3) {
    case 1: return VerticalAlignment::Middle;
    case 2: return VerticalAlignment::Bottom;
    default: return VerticalAlignment::Top;
    }
}

// Corners 0 and 2 are the diagonal shared by the two triangles Draw makes, so when they coincide
// the quad has nothing to show.
bool IsDegenerate(const TextVertex* quad) { return quad[0].position == quad[2].position; }

// Where the layout may end a line of its own accord: after a space, a tab, a line break or a
// zero-width space. A line that starts after any other character began inside a word that did
// not fit the line.
bool EndsALineWithoutBreakingAWord(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x200B || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x3000;
}

// Looks at the character just before each line's start. The first line is skipped because nothing
// comes before it. In "hello world", a line starting at 6 follows a space and is fine, while one
// starting at 3 follows an 'l' and counts as a broken word.
bool BreaksAWord(const TextMesh& mesh, const std::u32string& codePoints) {
    for (size_t i = 1; i < mesh.lines.size(); ++i) {
        const uint32_t first = mesh.lines[i].firstCharacter;
        if (first > 0 && first <= codePoints.size() && !EndsALineWithoutBreakingAWord(codePoints[first - 1])) return true;
    }
    return false;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::pair<HorizontalWrapMode, const char*>>& EnumNames<HorizontalWrapMode>::Get() {
    static const std::vector<std::pair<HorizontalWrapMode, const char*>> names = {
        {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}};
    return names;
}

const std::vector<std::pair<VerticalWrapMode, const char*>>& EnumNames<VerticalWrapMode>::Get() {
    static const std::vector<std::pair<VerticalWrapMode, const char*>> names = {
        {VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}};
    return names;
}

const std::vector<std::pair<FontStyle, const char*>>& EnumNames<FontStyle>::Get() {
    static const std::vector<std::pair<FontStyle, const char*>> names = {{FontStyle::Normal, "Normal"},
                                                                          {FontStyle::Bold, "Bold"},
                                                                          {FontStyle::Italic, "Italic"},
                                                                          {FontStyle::BoldAndItalic, "BoldAndItalic"}};
    return names;
}

// Gathers what the layout depends on apart from the string and the font name, which UpdateMesh
// compares separately. A new setting that affects layout has to be added here too, or changing it
// will not trigger a rebuild.
Text::Inputs Text::CurrentInputs(float pixelsPerUnit) const {
    const RectTransform* rect = Owner().GetRectTransform();
    const Rect laidOut = LaidOutRect();
    const auto clampSize = [](int size) { return std::clamp(size, 1, MAX_FONT_SIZE); };
    // The values are matched to the members of Inputs by position, so the two orders must stay the
    // same.
    return {clampSize(fontSize), fontStyle, color, alignment, horizontalOverflow, verticalOverflow, lineSpacing, richText,
            bestFit, clampSize(bestFitMinSize), clampSize(bestFitMaxSize), {laidOut.width, laidOut.height},
            rect ? rect->pivot : Vec2{0.5f, 0.5f}, pixelsPerUnit};
}

// The size is passed separately from `inputs` so that the best-fit search can try many sizes with
// everything else unchanged.
TextLayoutSettings Text::Settings(const Inputs& inputs, float size) const {
    TextLayoutSettings settings;
    settings.family = UiFonts::Family(font);
    settings.size = size;
    settings.style = inputs.fontStyle;
    settings.color = inputs.color;
    settings.width = inputs.size.x;
    settings.height = inputs.size.y;
    settings.horizontalAlignment = ToHorizontal(inputs.alignment);
    settings.verticalAlignment = ToVertical(inputs.alignment);
    settings.wrap = inputs.horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.lineSpacing = inputs.lineSpacing;
    settings.richText = inputs.richText;
    settings.pixelsPerUnit = inputs.pixelsPerUnit;
    settings.pivot = inputs.pivot;
    return settings;
}

void Text::UpdateMesh(float pixelsPerUnit) {
    const Inputs inputs = CurrentInputs(pixelsPerUnit);
    const std::string_view laidOut = LaidOutText();
    // Anything that alters the mesh without showing up in these comparisons has to set _dirty to
    // get a rebuild.
    if (!_dirty && inputs == _built && laidOut == _builtText && font == _builtFont) return;
    _dirty = false;
    _built = inputs;
    // The string is copied before the size is chosen because ChooseBestFitSize reads _builtText,
    // and the view itself may point into another component.
    _builtText.assign(laidOut);
    _builtFont.assign(font);
    _builtSize = inputs.bestFit ? ChooseBestFitSize(inputs) : static_cast<float>(inputs.fontSize);
    UiFonts::Layout().Build(_builtText, Settings(inputs, _builtSize), _mesh);
    if (inputs.verticalOverflow == VerticalWrapMode::Truncate) Truncate(inputs, _builtSize);
    // Modifiers run last, on the lines that were kept. Truncate counts four vertices per
    // character, which would no longer hold if a modifier had added or removed quads.
    RunModifiers();
}

// Binary search over whole sizes, with trial layouts in _scratch so that _mesh is untouched. `low`
// is the best size so far and is returned untested if nothing larger fits. A minimum above the
// maximum is lowered to the maximum.
float Text::ChooseBestFitSize(const Inputs& inputs) {
    int low = std::min(inputs.bestFitMinSize, inputs.bestFitMaxSize);
    int high = inputs.bestFitMaxSize;
    const std::u32string codePoints = Utf8::Decode(_builtText);
    // The largest size whose block fits without breaking a word across lines; the smallest when
    // none does.
    while (low < high) {
        // Rounding up keeps `middle` above `low`, so each pass shrinks the range; rounding down
        // would loop forever at 12 and 13. For 10 to 14 where 12 is the largest that fits: 12
        // fits, 13 does not, and the result is 12.
        const int middle = low + (high - low + 1) / 2;
        UiFonts::Layout().Build(_builtText, Settings(inputs, static_cast<float>(middle)), _scratch);
        const bool fits = _scratch.preferredSize.x <= inputs.size.x + FIT_SLACK &&
                          _scratch.preferredSize.y <= inputs.size.y + FIT_SLACK && !BreaksAWord(_scratch, codePoints);
        if (fits) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

// Drops whole lines from the first one whose lower edge falls below the rectangle. The edge is the
// baseline minus the descent; with no loaded face the descent is 0 and the baseline alone decides.
void Text::Truncate(const Inputs& inputs, float size) {
    const Font* face = UiFonts::Family(font).Face(inputs.fontStyle);
    const float descent = face && face->IsLoaded() ? -face->Metrics(size).descender : 0.0f;
    // Positions are relative to the pivot with y upwards. For pivot 0.5 and height 40 the bottom
    // is -20, or -20.5 with the slack: a baseline of -16 with descent 4 reaches -20 and stays,
    // while one of -36 reaches -40 and goes.
    const float bottom = -inputs.pivot.y * inputs.size.y;
    size_t keptLines = 0;
    while (keptLines < _mesh.lines.size() && _mesh.lines[keptLines].baseline - descent >= bottom - FIT_SLACK) ++keptLines;
    if (keptLines == _mesh.lines.size()) return;
    // This must be read before the lines are resized, as it comes from the first dropped line. The
    // arrays below run in parallel per character, with four vertices each: a cut at character 12
    // leaves 48 vertices and 12 entries in the others.
    const size_t keptCharacters = _mesh.lines[keptLines].firstCharacter;
    _mesh.lines.resize(keptLines);
    _mesh.vertices.resize(keptCharacters * 4);
    _mesh.pages.resize(keptCharacters);
    _mesh.firstVertex.resize(keptCharacters);
    _mesh.byteOffsets.resize(keptCharacters);
}

// Modifiers run in the order of the object's components, each working on the mesh the one before
// it left.
void Text::RunModifiers() {
    for (const auto& component : Owner().Components()) {
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()); modifier && component->Enabled()) {
            modifier->ModifyMesh(_mesh);
        }
    }
}

// The first enabled TextSource on the object replaces `text`; later ones are not asked. The result
// is a view, so it must not be kept past a change to the string behind it.
std::string_view Text::LaidOutText() const {
    for (const auto& component : Owner().Components()) {
        if (auto* source = dynamic_cast<TextSource*>(component.get()); source && component->Enabled()) {
            return source->LaidOutString();
        }
    }
    return text;
}

// Measures the width without wrapping, then the height with the current wrap setting and rectangle
// width. It uses fontSize even when bestFit is on, and builds only into _scratch, so the mesh
// being drawn stays as it is.
Vec2 Text::PreferredSize() {
    // The scale of the last build is reused so that measuring matches drawing; 1 serves until
    // there is a positive one.
    Inputs inputs = CurrentInputs(_built.pixelsPerUnit > 0.0f ? _built.pixelsPerUnit : 1.0f);
    const std::string_view laidOut = LaidOutText();
    const float size = static_cast<float>(inputs.fontSize);
    TextLayoutSettings oneLine = Settings(inputs, size);
    oneLine.wrap = false;
    UiFonts::Layout().Build(laidOut, oneLine, _scratch);
    const float width = _scratch.preferredSize.x;
    UiFonts::Layout().Build(laidOut, Settings(inputs, size), _scratch);
    return {width, _scratch.preferredSize.y};
}

void Text::Draw(UiDrawContext& context) {
    UpdateMesh(context.CanvasScale());
    const Affine2& map = context.ScreenFromLocal();
    // Modifiers may have changed either array, so only characters that have both a page and a full
    // quad are drawn.
    const size_t characters = std::min(_mesh.pages.size(), _mesh.vertices.size() / 4);
    for (size_t k = 0; k < characters; ++k) {
        const TextVertex* quad = &_mesh.vertices[k * 4];
        if (IsDegenerate(quad)) continue;
        // The mesh is looked up for each character because neighbouring glyphs can lie on
        // different atlas pages.
        Engine::Mesh& mesh = context.MeshFor(context.GlyphPage(_mesh.pages[k]));
        // The mesh may already hold vertices, so the indices start from its current count: with 8
        // present, the triangles are 8, 9, 10 and 8, 10, 11.
        const int first = static_cast<int>(mesh.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            mesh.vertices.push_back({map.Apply(quad[corner].position), DrawColor(quad[corner].color, context), quad[corner].uv});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void Text::Register(ComponentRegistry& registry) {
    registry.Register<Text>([](auto& t) {
        // The fields shared by graphics are described by the base, which leaves only Text's own to
        // list here.
        DescribeGraphic(t);
        t.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("fontStyle", &Text::fontStyle)
            .Field("alignment", &Text::alignment)
            .Field("horizontalOverflow", &Text::horizontalOverflow)
            .Field("verticalOverflow", &Text::verticalOverflow)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("richText", &Text::richText)
            .Field("bestFit", &Text::bestFit)
            .Field("bestFitMinSize", &Text::bestFitMinSize)
            .Field("bestFitMaxSize", &Text::bestFitMaxSize);
    });
}

}  // namespace Engine
