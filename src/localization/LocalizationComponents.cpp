// The localization subsystem's component types.
#include "localization/LocalizationComponents.h"

#include "localization/GameMessages.h"
#include "localization/LanguageButton.h"
#include "localization/LanguagesManager.h"
#include "localization/MultiLanguageLayoutElement.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "localization/MultiLanguageTextPic.h"

// Passes the caller's registry to the static Register of seven component types in turn, and each
// describes its own type there. A component added to this folder needs its own line here before
// scene files can name it through this registry.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
    MultiLanguage::MultiLanguageManager::Register(registry);
    MultiLanguage::MultiLanguageText::Register(registry);
    MultiLanguage::MultiLanguageLayoutElement::Register(registry);
    MultiLanguage::LanguagesManager::Register(registry);
    MultiLanguage::LanguageButton::Register(registry);
    MultiLanguage::MultiLanguageTextPic::Register(registry);
    MultiLanguage::GameMessages::Register(registry);
}
