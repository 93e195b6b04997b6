// Localized label over the engine's UI Text. Before the component is created (while a scene
// file sets its fields) the id and preset are only stored; creation applies them.
#include "localization/MultiLanguageText.h"

#include "localization/MultiLanguageManager.h"

#include "platform/base/Log.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace MultiLanguage {
namespace {

// Drives a UI Text from a translation id and a font style preset. A translation runs from
// SetTranslateValue through SetText to ApplyFontStyleToText, which formats the case, stores the
// string and raises OnTextChanged. The preset runs through SetFontCharacteristics, which sets the
// label's look and _caseFormat. A new case reaches the string when it is next assigned, so
// OnEnable and OnLanguageChange apply the preset before the translation.
const std::string EMPTY;

}  // namespace

void MultiLanguageText::SetTranslateId(const std::string& id) {
    if (id == _translateId) return;
    _translateId = id;
    if (_created) SetTranslateValue();
}

void MultiLanguageText::SetFontStylePreset(std::shared_ptr<const FontStylePreset> preset) {
    _fontStylePreset = std::move(preset);
    if (_created) ApplyFontStylePreset(false);
}

std::string MultiLanguageText::FontStylePresetName() const {
    return _fontStylePreset ? _fontStylePreset->ResourceName() : std::string();
}

void MultiLanguageText::SetFontStylePresetName(std::string resource) {
    SetFontStylePreset(resource.empty() ? nullptr : FontStylePreset::Load(resource));
}

void MultiLanguageText::SetTranslateValue() {
    if (auto translation = MultiLanguageManager::TryGetTranslateString(_translateId)) SetText(*translation);
}

void MultiLanguageText::ApplyFontStylePreset(bool needChangeText) {
    if (_fontStylePreset && NeedToChangeFont) {
        SetFontCharacteristics(MultiLanguageManager::CurrentLanguage(), needChangeText);
    }
}

void MultiLanguageText::SetFontCharacteristics(const std::string& language, bool needChangeText) {
    Engine::Text* label = Label();
    if (!_fontStylePreset || !label) return;
    const LanguageFontPreset& look = _fontStylePreset->ForLanguage(language);
    label->font = look.Font;
    label->fontStyle = look.FontStyle;
    label->fontSize = look.Size;
    // A best-fit label grows up to the preset's size and shrinks from there to fit its box.
    if (label->bestFit) {
        label->bestFitMaxSize = look.Size;
        // Keeps the minimum from exceeding the maximum: with a preset size of 40, a minimum of 50
        // becomes 40, while one of 10 stays.
        label->bestFitMinSize = std::min(label->bestFitMinSize, look.Size);
    }
    label->lineSpacing = look.LineSpacing;
    label->SetVerticesDirty();
    _caseFormat = look.CaseFormat;
    // Works on the shown string, so letters changed by an earlier format do not come back here;
    // that takes a new assignment of the source text.
    if (needChangeText) ApplyFontStyleToText(label->text);
}

const std::string& MultiLanguageText::Text() const {
    const Engine::Text* label = GetComponent<Engine::Text>();
    // The method returns a reference, so the case without a label needs a string that outlives the
    // call.
    return label ? label->text : EMPTY;
}

void MultiLanguageText::SetText(const std::string& value) {
    Engine::Text* label = Label();
    if (!label) return;
    if (value.empty()) {
        if (label->text.empty()) return;
        label->text.clear();
        label->SetVerticesDirty();
        return;
    }
    // Compared with the shown, already formatted string: "Play" under UpperCase is stored
    // again (as "PLAY") each time it is assigned.
    if (value == label->text) return;
    ApplyFontStyleToText(value);
    label->SetVerticesDirty();
}

void MultiLanguageText::ApplyFontStyleToText(const std::string& value) {
    Engine::Text* label = Label();
    if (!label) return;
    // The language goes along because letter case can depend on it, as with the Turkish i.
    label->text = ApplyCaseFormat(_caseFormat, value, MultiLanguageManager::CurrentLanguage());
    OnTextChanged.Raise();
}

void MultiLanguageText::OnLanguageChange() {
    // No re-casing here, since the next call assigns the new translation in the new case. An id
    // without a translation keeps its string as shown.
    ApplyFontStylePreset(false);
    SetTranslateValue();
}

void MultiLanguageText::Awake() {
    _created = true;
    SetTranslateValue();
    // Called directly and not through ApplyFontStylePreset, so a label with NeedToChangeFont false
    // still gets the preset's look at creation. Re-casing is asked for because the translation
    // above was stored before the preset's case was known.
    if (_fontStylePreset) SetFontCharacteristics(MultiLanguageManager::CurrentLanguage(), true);
}

void MultiLanguageText::OnEnable() {
    // Guards against a second subscription, which would run the handler twice per change.
    Unsubscribe();
    _languageSubscription = MultiLanguageManager::OnLanguageChange.Subscribe([this] { OnLanguageChange(); });
    // Language changes went unheard while the text was inactive, so look and translation are
    // brought up to date here.
    ApplyFontStylePreset(false);
    SetTranslateValue();
}

void MultiLanguageText::OnDisable() { Unsubscribe(); }

void MultiLanguageText::OnDestroy() { Unsubscribe(); }

void MultiLanguageText::Unsubscribe() {
    MultiLanguageManager::OnLanguageChange.Unsubscribe(_languageSubscription);
    _languageSubscription = 0;
}

Engine::Text* MultiLanguageText::Label() {
    Engine::Text* label = GetComponent<Engine::Text>();
    // Label runs on each style or text change, so the flag keeps a missing Text from filling the
    // log.
    if (!label && !_reportedNoLabel) {
        Engine::Log::Write("MultiLanguageText on \"" + Owner().Name() + "\" has no Text to drive");
        _reportedNoLabel = true;
    }
    return label;
}

void MultiLanguageText::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MultiLanguageText>([](auto& t) { DescribeMultiLanguageText(t); });
}

}  // namespace MultiLanguage
