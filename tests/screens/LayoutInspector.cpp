// The checks of a laid-out screen, over the draw list: texts first, then the buttons (and text
// fields) a pointer can reach, then labels against those buttons.
#include "screens/LayoutInspector.h"

#include "localization/MultiLanguageText.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ScreenCheck {
namespace {

using Engine::ScreenBox;

// Layout rounding: a glyph may reach this far past its box, pixels or canvas units.
constexpr float SLACK = 2.0f;
// Two boxes meet when they share more than this many pixels along both axes.
constexpr float OVERLAP = 2.0f;

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

std::string Describe(const ScreenBox& box) {
    std::ostringstream out;
    out << "[" << std::lround(box.left) << ", " << std::lround(box.top) << " .. " << std::lround(box.right) << ", "
        << std::lround(box.bottom) << "]";
    return out.str();
}

bool Inside(const ScreenBox& inner, const ScreenBox& outer) {
    return inner.left >= outer.left - SLACK && inner.right <= outer.right + SLACK && inner.top >= outer.top - SLACK &&
           inner.bottom <= outer.bottom + SLACK;
}

bool Meet(const ScreenBox& a, const ScreenBox& b) {
    const ScreenBox both = a.Intersect(b);
    return both.right - both.left > OVERLAP && both.bottom - both.top > OVERLAP;
}

bool IsBelow(const Engine::GameObject& object, const Engine::GameObject& ancestor) {
    for (const Engine::GameObject* up = &object; up; up = up->Parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

bool IsVisible(const Engine::UiDrawItem& item) { return item.drawn && item.alpha > 0.01f; }

// The screen box around the drawn glyphs of a text (empty for a text that draws nothing).
ScreenBox GlyphBox(const Engine::UiDrawItem& item, const Engine::TextMesh& mesh) {
    bool any = false;
    ScreenBox box{};
    for (size_t k = 0; k + 3 < mesh.vertices.size(); k += 4) {
        const Engine::Vec2 a = mesh.vertices[k].position;
        const Engine::Vec2 c = mesh.vertices[k + 2].position;
        if (a.x == c.x && a.y == c.y) continue;  // draws nothing
        const ScreenBox glyph = Engine::BoundsOf(item.screenFromLocal, {std::min(a.x, c.x), std::min(a.y, c.y),
                                                                       std::abs(c.x - a.x), std::abs(c.y - a.y)});
        if (!any) box = glyph;
        box = {std::min(box.left, glyph.left), std::min(box.top, glyph.top), std::max(box.right, glyph.right),
               std::max(box.bottom, glyph.bottom)};
        any = true;
    }
    return box;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u00A0' || c == U'-' || c == U'/'; }

// True when a line ends inside a word (the layout broke a word that did not fit the line).
bool BreaksAWord(const Engine::Text& text) {
    const Engine::TextMesh& mesh = text.Mesh();
    const std::u32string chars = Engine::Utf8::Decode(text.LaidOutText());
    for (size_t i = 1; i < mesh.lines.size(); ++i) {
        const uint32_t first = mesh.lines[i].firstCharacter;
        if (first == 0 || first >= chars.size()) continue;
        if (!IsSpace(chars[first - 1]) && !IsSpace(chars[first])) return true;
    }
    return false;
}

// A box that holds one line of the text's largest size is made for one line: wrapping there
// squeezes the label into two cramped lines.
bool MustStayOnOneLine(const Engine::Text& text) {
    const float largest = static_cast<float>(text.bestFit ? text.bestFitMaxSize : text.fontSize);
    return text.LaidOutRect().height < 2.0f * largest * text.lineSpacing;
}

ScreenBox ItemBox(const Engine::UiDrawItem& item) {
    return Engine::BoundsOf(item.screenFromLocal, item.graphic->LaidOutRect());
}

// The part of a box its mask lets through (a row scrolled half out of a list shows only the
// rest; whatever lies beyond the list's edge, a banner for one, is not over it).
ScreenBox ShownPart(const Engine::UiDrawItem& item, const ScreenBox& box) {
    return item.clipped ? box.Intersect(item.clip) : box;
}

// The nearest picture the text is drawn on (a card, a button, a banner): the graphic of its
// closest ancestor that does not cover the whole game area (backgrounds, shades and panels do).
const Engine::UiDrawItem* CardBehind(const Engine::UiDrawList& drawList, const Engine::GameObject& object,
                                     const ScreenBox& visible) {
    for (const Engine::GameObject* up = object.Parent(); up && up->Parent(); up = up->Parent()) {
        for (const Engine::UiDrawItem& item : drawList.Items()) {
            if (&item.graphic->Owner() != up || !IsVisible(item) || dynamic_cast<Engine::Text*>(item.graphic)) continue;
            if (Inside(visible, ItemBox(item))) break;
            return &item;
        }
    }
    return nullptr;
}

void InspectText(const Engine::UiDrawList& drawList, const Engine::UiDrawItem& item, Engine::Text& text, const ScreenBox& visible,
                 std::vector<std::string>& problems) {
    const Engine::GameObject& object = text.Owner();
    const std::string name = "text " + PathOf(object) + " \"" + std::string(text.LaidOutText()) + "\"";
    const auto* label = object.GetComponent<MultiLanguage::MultiLanguageText>();
    if (!label || !label->GetFontStylePreset()) problems.push_back(name + ": no font style preset");
    if (text.LaidOutText().empty()) return;
    const Engine::TextMesh& mesh = text.Mesh();
    const Engine::Rect box = text.LaidOutRect();
    if (mesh.CharacterCount() < Engine::Utf8::CodePointCount(text.LaidOutText())) {
        problems.push_back(name + ": lines cut off at the bottom of its box");
    }
    if (mesh.preferredSize.x > box.width + SLACK || mesh.preferredSize.y > box.height + SLACK) {
        std::ostringstream out;
        out << name << ": block " << mesh.preferredSize.x << " x " << mesh.preferredSize.y << " overflows its box "
            << box.width << " x " << box.height;
        problems.push_back(out.str());
    }
    if (BreaksAWord(text)) problems.push_back(name + ": a word is broken across lines");
    if (mesh.LineCount() > 1 && MustStayOnOneLine(text)) problems.push_back(name + ": wraps onto two cramped lines");
    if (text.BuiltFontSize() < MIN_TEXT_SIZE - 0.01f) {
        problems.push_back(name + ": size " + std::to_string(text.BuiltFontSize()) + " is too small to read");
    }
    // What a mask lets through: a text field's long name scrolls inside it.
    const ScreenBox glyphs = ShownPart(item, GlyphBox(item, mesh));
    if (glyphs.IsEmpty()) return;
    if (!Inside(glyphs, visible)) {
        problems.push_back(name + ": glyphs " + Describe(glyphs) + " outside the visible area " + Describe(visible));
    }
    if (const Engine::UiDrawItem* card = CardBehind(drawList, object, visible); card && !Inside(glyphs, ItemBox(*card))) {
        problems.push_back(name + ": runs past the edge of " + PathOf(card->graphic->Owner()));
    }
}

struct ReachableButton {
    const Engine::GameObject* object;
    ScreenBox box;   // the part its mask shows
    ScreenBox full;  // the whole button, shown or not
};

// The buttons and text fields a pointer reaches at their centre: active, interactable and not
// covered.
std::vector<ReachableButton> ReachableButtons(const Engine::UiDrawList& drawList) {
    std::vector<ReachableButton> buttons;
    for (const Engine::UiDrawItem& item : drawList.Items()) {
        const Engine::GameObject& object = item.graphic->Owner();
        const Engine::Selectable* button = object.GetComponent<Engine::Button>();
        if (!button) button = object.GetComponent<Engine::InputField>();
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() || !IsVisible(item)) continue;
        const ScreenBox box = ShownPart(item, ItemBox(item));
        if (box.IsEmpty()) continue;
        const Engine::UiDrawItem* hit = drawList.HitTest({(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f});
        if (!hit || !IsBelow(hit->graphic->Owner(), object)) continue;
        buttons.push_back({&object, box, ItemBox(item)});
    }
    return buttons;
}

void InspectButtons(const Engine::UiDrawList& drawList, const std::vector<ReachableButton>& buttons,
                    const ScreenBox& visible, std::vector<std::string>& problems) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ReachableButton& button = buttons[i];
        const std::string name = "button " + PathOf(*button.object);
        float scale = 1.0f;
        for (const Engine::UiDrawItem& item : drawList.Items()) {
            if (&item.graphic->Owner() == button.object) scale = item.canvasScale;
        }
        const float width = (button.full.right - button.full.left) / scale;
        const float height = (button.full.bottom - button.full.top) / scale;
        if (width < MIN_TOUCH_TARGET - 0.5f || height < MIN_TOUCH_TARGET - 0.5f) {
            problems.push_back(name + ": " + std::to_string(std::lround(width)) + " x " +
                               std::to_string(std::lround(height)) + " units is too small to touch");
        }
        if (!Inside(button.box, visible)) {
            problems.push_back(name + " " + Describe(button.box) + " lies outside the visible area " + Describe(visible));
        }
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            if (Meet(button.box, buttons[j].box)) problems.push_back(name + " overlaps button " + PathOf(*buttons[j].object));
        }
    }
}

// True when a picture drawn after the text and outside the button covers `point`: the text lies
// behind a card or panel there, out of sight, not under the button.
bool HiddenAt(const Engine::UiDrawList& drawList, size_t textIndex, Engine::Vec2 point, const Engine::GameObject& button) {
    const std::vector<Engine::UiDrawItem>& items = drawList.Items();
    for (size_t j = textIndex + 1; j < items.size(); ++j) {
        const Engine::UiDrawItem& item = items[j];
        if (!IsVisible(item) || dynamic_cast<Engine::Text*>(item.graphic) || IsBelow(item.graphic->Owner(), button)) continue;
        if (ItemBox(item).Contains(point)) return true;
    }
    return false;
}

void InspectLabelsOverButtons(const Engine::UiDrawList& drawList, const std::vector<ReachableButton>& buttons,
                              std::vector<std::string>& problems) {
    const std::vector<Engine::UiDrawItem>& items = drawList.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Engine::UiDrawItem& item = items[i];
        auto* text = dynamic_cast<Engine::Text*>(item.graphic);
        if (!text || !IsVisible(item) || text->LaidOutText().empty()) continue;
        const ScreenBox glyphs = ShownPart(item, GlyphBox(item, text->Mesh()));
        if (glyphs.IsEmpty()) continue;
        for (const ReachableButton& button : buttons) {
            if (IsBelow(text->Owner(), *button.object) || !Meet(glyphs, button.box)) continue;
            const ScreenBox both = glyphs.Intersect(button.box);
            const Engine::Vec2 centre{(both.left + both.right) * 0.5f, (both.top + both.bottom) * 0.5f};
            if (HiddenAt(drawList, i, centre, *button.object)) continue;
            problems.push_back("text " + PathOf(text->Owner()) + " runs under button " + PathOf(*button.object));
        }
    }
}

// True when `object` is drawn on `card` (its nearest card, as CardBehind finds it).
bool OnCard(const Engine::UiDrawList& drawList, const Engine::GameObject& object, const Engine::UiDrawItem* card,
            const ScreenBox& visible) {
    return card && CardBehind(drawList, object, visible) == card;
}

// A picture on the same card as a text that the text's glyphs reach into: an icon crossed by a
// label, a badge over a title. Pictures of the text's own object tree, pictures holding all of
// its glyphs and what a mask hides do not count; nor do effects such as sparkles, made to fly
// over everything.
void InspectTextsOverPictures(const Engine::UiDrawList& drawList, const ScreenBox& visible,
                              std::vector<std::string>& problems) {
    const std::vector<Engine::UiDrawItem>& items = drawList.Items();
    for (const Engine::UiDrawItem& item : items) {
        auto* text = dynamic_cast<Engine::Text*>(item.graphic);
        if (!text || !IsVisible(item) || text->LaidOutText().empty()) continue;
        const ScreenBox glyphs = ShownPart(item, GlyphBox(item, text->Mesh()));
        const Engine::UiDrawItem* card = CardBehind(drawList, text->Owner(), visible);
        if (glyphs.IsEmpty() || !card) continue;
        for (const Engine::UiDrawItem& other : items) {
            if (!IsVisible(other) || !dynamic_cast<Engine::UiImage*>(other.graphic) || &other == card) continue;
            const Engine::GameObject& picture = other.graphic->Owner();
            if (IsBelow(text->Owner(), picture) || IsBelow(picture, text->Owner())) continue;
            const ScreenBox box = ShownPart(other, ItemBox(other));
            if (box.IsEmpty() || Inside(glyphs, box) || !Meet(glyphs, box)) continue;
            if (!OnCard(drawList, picture, card, visible)) continue;
            problems.push_back("text " + PathOf(text->Owner()) + " runs into the picture " + PathOf(picture));
        }
    }
}

}  // namespace

std::vector<std::string> Inspect(const Engine::UiDrawList& drawList, const ScreenBox& visible) {
    std::vector<std::string> problems;
    for (const Engine::UiDrawItem& item : drawList.Items()) {
        if (auto* text = dynamic_cast<Engine::Text*>(item.graphic); text && IsVisible(item)) {
            InspectText(drawList, item, *text, visible, problems);
        }
    }
    const std::vector<ReachableButton> buttons = ReachableButtons(drawList);
    InspectButtons(drawList, buttons, visible, problems);
    InspectLabelsOverButtons(drawList, buttons, problems);
    InspectTextsOverPictures(drawList, visible, problems);
    return problems;
}

}  // namespace ScreenCheck
