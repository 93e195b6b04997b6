// Where the caret stands after the laid-out text, and its blink.
#include "platform/ui/TextCaret.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Engine {
namespace {

// The bar's height and where it starts below the baseline, in ems of the text's size: from
// just under the letters' descenders to the top of the capitals.
constexpr float BAR_HEIGHT_EMS = 1.1f;
constexpr float BAR_DROP_EMS = 0.22f;
// Canvas units between the last character's advance and the bar, so it never touches the ink.
constexpr float GAP = 2.0f;

}  // namespace

void TextCaret::Show() {
    _shown = true;
    _shownAt = Time::UnscaledTime();
}

void TextCaret::Hide() { _shown = false; }

bool TextCaret::IsLit() const {
    if (!_shown) return false;
    if (!(blinkPeriod > 0.0f)) return true;
    const double phase = std::fmod(Time::UnscaledTime() - _shownAt, static_cast<double>(blinkPeriod));
    return phase < 0.5 * blinkPeriod;
}

Text* TextCaret::ParentText() const {
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<Text>() : nullptr;
}

Rect TextCaret::BarRect() const {
    const Rect own = LaidOutRect();
    const Text* text = ParentText();
    if (!text) return {own.x, own.y, width, own.height};
    const float size = text->BuiltFontSize() > 0.0f ? text->BuiltFontSize() : static_cast<float>(text->fontSize);
    const float height = BAR_HEIGHT_EMS * size;
    // The Text's own space and the caret's differ only by where each puts its pivot.
    const Rect textRect = text->LaidOutRect();
    const Vec2 shift{own.x - textRect.x, own.y - textRect.y};
    const TextMesh& mesh = text->Mesh();
    if (!mesh.lines.empty()) {
        const TextLine& line = mesh.lines.back();
        return {line.endX + shift.x + GAP, line.baseline + shift.y - BAR_DROP_EMS * size, width, height};
    }
    const float x = own.x + HorizontalFraction(text->alignment) * (own.width - width);
    const float top = own.y + own.height;
    const float y = top - VerticalFractionFromTop(text->alignment) * (own.height - height) - height;
    return {x, y, width, height};
}

float TextCaret::Room() const { return width + 2.0f * GAP; }

void TextCaret::PopulateMesh(std::vector<Vertex>& quads) {
    if (!IsLit()) return;
    const Rect bar = BarRect();
    const float left = bar.x, right = bar.x + bar.width, bottom = bar.y, top = bar.y + bar.height;
    quads.push_back({{left, top}, color, {0.0f, 0.0f}});
    quads.push_back({{right, top}, color, {1.0f, 0.0f}});
    quads.push_back({{right, bottom}, color, {1.0f, 1.0f}});
    quads.push_back({{left, bottom}, color, {0.0f, 1.0f}});
}

void TextCaret::Register(ComponentRegistry& registry) {
    registry.Register<TextCaret>([](auto& t) {
        DescribeGraphic(t);
        t.Field("width", &TextCaret::width).Field("blinkPeriod", &TextCaret::blinkPeriod);
    });
}

}  // namespace Engine
