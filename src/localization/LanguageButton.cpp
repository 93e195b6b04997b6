// A language entry: its name, its marker and its tap.
#include "localization/LanguageButton.h"

#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"

#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace MultiLanguage {

// The font is chosen by the entry's own language code, not the current language. The marker is
// refreshed last because it depends on the code stored at the top.
void LanguageButton::ShowLanguage(const Language& language) {
    _language = language.LanguageCode;
    if (MultiLanguageText* text = _languageText.Get()) {
        text->SetText(language.LanguageString);
        // Turned off so that a later language change does not replace the look set on the next
        // line.
        text->NeedToChangeFont = false;
        text->SetFontCharacteristics(language.LanguageCode, true);
    }
    OnLanguageChange();
}

void LanguageButton::SetLanguage() { MultiLanguageManager::SetCurrentLanguage(_language); }

void LanguageButton::OnLanguageChange() {
    // An entry that has not been filled yet has an empty code and must stay unmarked, even if the
    // current language is empty too.
    const bool current = !_language.empty() && _language == MultiLanguageManager::CurrentLanguage();
    if (Engine::UiImage* marker = _languageImage.Get()) marker->SetEnabled(current);
    if (MultiLanguageText* text = _languageText.Get()) {
        if (Engine::Text* label = text->GetComponent<Engine::Text>()) label->color = current ? _activeColor : _notActiveColor;
    }
}

void LanguageButton::OnEnable() {
    // Dropping the earlier subscription first keeps a repeated enable from leaving two handlers
    // behind.
    MultiLanguageManager::OnLanguageChange.Unsubscribe(_languageSubscription);
    _languageSubscription = MultiLanguageManager::OnLanguageChange.Subscribe([this] { OnLanguageChange(); });
    // Changes made while the entry was disabled were not delivered to it, so it catches up here.
    OnLanguageChange();
}

// The handler captures `this`, so the subscription has to end when the entry stops being active.
// The id goes back to 0, the value that stands for no subscription.
void LanguageButton::OnDisable() {
    MultiLanguageManager::OnLanguageChange.Unsubscribe(_languageSubscription);
    _languageSubscription = 0;
}

void LanguageButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LanguageButton>([](auto& t) {
        t.Field("_languageText", &LanguageButton::_languageText)
            .Field("_languageImage", &LanguageButton::_languageImage)
            .Field("_activeColor", &LanguageButton::_activeColor)
            .Field("_notActiveColor", &LanguageButton::_notActiveColor)
            .Method("SetLanguage", &LanguageButton::SetLanguage);
    });
}

}  // namespace MultiLanguage
