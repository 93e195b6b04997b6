// Keeping a layout element's preferred size at its localized text's size.
#include "localization/MultiLanguageLayoutElement.h"

#include "localization/MultiLanguageText.h"

#include "platform/base/Log.h"
#include "platform/ui/Text.h"

namespace MultiLanguage {

// Copies the label's preferred size into the layout fields, measuring again when something it
// depends on has changed. A text change arrives through the subscription made in OnEnable and sets
// _dirty; a style change is found by LateUpdate, which compares the label with the look recorded
// at the last measurement. Awake has to find the text first, since OnEnable subscribes through
// _text.
void MultiLanguageLayoutElement::Awake() {
    _text = GetComponent<MultiLanguageText>();
    if (!_text.Get()) Engine::Log::Write("MultiLanguageLayoutElement on \"" + Owner().Name() + "\" has no MultiLanguageText");
}

void MultiLanguageLayoutElement::OnEnable() {
    // Text changes are not heard while disabled, so one may have been missed.
    _dirty = true;
    // The field holds one id, so an earlier subscription has to go before a new one replaces it.
    Unsubscribe();
    if (MultiLanguageText* text = _text.Get()) _textSubscription = text->OnTextChanged.Subscribe([this] { OnTextChanged(); });
}

void MultiLanguageLayoutElement::OnDisable() {
    _dirty = true;
    Unsubscribe();
}

void MultiLanguageLayoutElement::OnDestroy() { Unsubscribe(); }

void MultiLanguageLayoutElement::Unsubscribe() {
    if (MultiLanguageText* text = _text.Get()) text->OnTextChanged.Unsubscribe(_textSubscription);
    // Cleared so that OnDestroy after OnDisable does not pass an old id again.
    _textSubscription = 0;
}

bool MultiLanguageLayoutElement::Look::Matches(const Engine::Text& label) const {
    return font == label.font && fontSize == label.fontSize && fontStyle == static_cast<int>(label.fontStyle) &&
           lineSpacing == label.lineSpacing;
}

void MultiLanguageLayoutElement::Look::Take(const Engine::Text& label) {
    font = label.font;
    fontSize = label.fontSize;
    fontStyle = static_cast<int>(label.fontStyle);
    lineSpacing = label.lineSpacing;
}

void MultiLanguageLayoutElement::LateUpdate() {
    Engine::Text* label = GetComponent<Engine::Text>();
    if (!label) return;
    // A font size going from 60 to 48 with the same string leaves _dirty false, but Matches fails
    // and the label is measured.
    if (!_dirty && _measuredLook.Matches(*label)) return;
    const Engine::Vec2 size = label->PreferredSize();
    preferredWidth = size.x;
    preferredHeight = size.y;
    _measuredLook.Take(*label);
    _dirty = false;
}

void MultiLanguageLayoutElement::Register(Engine::ComponentRegistry& registry) {
    using Self = MultiLanguageLayoutElement;
    registry.Register<Self>([](auto& t) {
        // The preferred sizes are not authored fields because LateUpdate overwrites them.
        t.Field("ignoreLayout", static_cast<bool Self::*>(&Self::ignoreLayout))
            .Field("minWidth", static_cast<float Self::*>(&Self::minWidth))
            .Field("minHeight", static_cast<float Self::*>(&Self::minHeight))
            .Field("flexibleWidth", static_cast<float Self::*>(&Self::flexibleWidth))
            .Field("flexibleHeight", static_cast<float Self::*>(&Self::flexibleHeight));
    });
}

}  // namespace MultiLanguage
