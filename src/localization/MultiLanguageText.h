// The localized label: drives the UI Text on the same object with the translation of its
// id, and applies a font style preset (font, style, size, line spacing and letter case) for
// the current language; a best-fit label takes the preset's size as the largest it grows to.
// Active texts re-apply both when the language changes; a text that was inactive then catches
// up when it becomes active again.
#pragma once

#include "localization/CaseFormat.h"
#include "localization/FontStylePreset.h"

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

#include <memory>
#include <string>

namespace Engine {
class Text;
}

namespace MultiLanguage {

class MultiLanguageText : public Engine::Component {
    ENGINE_COMPONENT(MultiLanguageText)

public:
    // When false, language changes keep the font as it is (the text is still re-translated).
    bool NeedToChangeFont = true;
    // Raised each time a non-empty text is stored, after it is stored.
    Engine::Event<> OnTextChanged;

    // The translation id; empty for a label whose string is set directly.
    const std::string& TranslateId() const { return _translateId; }
    // Sets the id and shows its translation; setting the current id again does nothing.
    void SetTranslateId(const std::string& id);

    // The preset in use, or null.
    const std::shared_ptr<const FontStylePreset>& GetFontStylePreset() const { return _fontStylePreset; }
    // Uses `preset` (null: none) and applies it for the current language; the shown string
    // keeps its case until it is next assigned.
    void SetFontStylePreset(std::shared_ptr<const FontStylePreset> preset);
    // Resource name of the preset in use, as scene files give it ("FontStylePresets/Title");
    // empty when there is none.
    std::string FontStylePresetName() const;
    // Uses the preset at `resource` (see SetFontStylePreset); an empty name or a preset that
    // cannot be loaded (logged) leaves the text without one.
    void SetFontStylePresetName(std::string resource);

    // Shows the translation of the id when it has one; otherwise the string stays as it is.
    void SetTranslateValue();
    // Applies the preset for the current language when there is one and NeedToChangeFont holds;
    // with `needChangeText` the new case is applied to the shown string at once.
    void ApplyFontStylePreset(bool needChangeText);
    // Applies the preset's look for `language` (first matching alternative, else the default),
    // whatever NeedToChangeFont says; with `needChangeText` the shown string is re-cased now.
    void SetFontCharacteristics(const std::string& language, bool needChangeText);

    // The shown string, already in the preset's case (empty without a UI Text).
    const std::string& Text() const;
    // Shows `value` in the current case format. Empty clears the string without raising
    // OnTextChanged; a value equal to the shown string changes nothing.
    void SetText(const std::string& value);
    // Stores `value` in the current case format as the shown string and raises OnTextChanged.
    void ApplyFontStyleToText(const std::string& value);

    // Case format of the last applied preset; every later assignment uses it.
    MultiLanguage::CaseFormat CaseFormat() const { return _caseFormat; }

    // Re-applies the preset (keeping the string) and re-translates; runs on every language
    // change while the text is active.
    void OnLanguageChange();

    // Registers the component type and its authored fields with the scene loader.
    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Registers the authored fields every localized text has; subclasses call it from their
    // Register.
    template <typename T>
    static void DescribeMultiLanguageText(Engine::ComponentTypeBuilder<T>& t) {
        t.Property("TranslateId", static_cast<const std::string& (T::*)() const>(&T::TranslateId),
                   static_cast<void (T::*)(const std::string&)>(&T::SetTranslateId))
            .Property("FontStylePreset", static_cast<std::string (T::*)() const>(&T::FontStylePresetName),
                      static_cast<void (T::*)(std::string)>(&T::SetFontStylePresetName))
            .Field("NeedToChangeFont", static_cast<bool T::*>(&T::NeedToChangeFont));
    }
    // The UI Text this component drives; null (logged once) when the object has none.
    Engine::Text* Label();

private:
    void Unsubscribe();

    std::string _translateId;
    std::shared_ptr<const FontStylePreset> _fontStylePreset;
    MultiLanguage::CaseFormat _caseFormat = MultiLanguage::CaseFormat::Normal;
    Engine::SubscriptionId _languageSubscription = 0;
    bool _created = false;        // Awake has run: setters act at once from now on
    bool _reportedNoLabel = false;
};

}  // namespace MultiLanguage
