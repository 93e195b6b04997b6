// Building the language screen's entries.
#include "localization/LanguagesManager.h"

#include "localization/LanguageButton.h"
#include "localization/Languages.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

namespace MultiLanguage {

// Fills a container with one instantiated entry per language when the component wakes. Awake
// checks that both references are set, loads the list and calls AddEntry in list order; AddEntry
// instantiates the template under the container and gives its LanguageButton the language. Each
// entry comes from the same template, so the first failure ends the loop.
void LanguagesManager::Awake() {
    Engine::GameObject* container = _languages.Get();
    if (!container || _languagePrefab.Empty()) {
        Engine::Log::Write("LanguagesManager on \"" + Owner().Name() + "\": no _languages container or _languagePrefab; the list stays empty");
        return;
    }
    const Languages shipped = Languages::Load();
    for (const Language& language : shipped.LanguageList) {
        if (!AddEntry(language, *container)) return;
    }
    // Children footer, en, ru become en, ru, footer; without a footer, en, ru become ru, en. An
    // early return above skips this move.
    if (!container->Children().empty()) container->Children().front()->SetAsLastSibling();
}

bool LanguagesManager::AddEntry(const Language& language, Engine::GameObject& container) {
    Engine::GameObject* entry = Engine::SceneLoader::InstantiateResource(GetWorld(), _languagePrefab.name, &container);
    if (!entry) return false;  // the loader has logged why
    LanguageButton* button = entry->GetComponent<LanguageButton>();
    if (!button) {
        Engine::Log::Write("LanguagesManager: resources/" + _languagePrefab.name + ".json has no LanguageButton; the list stops here");
        // The instance already sits under the container, so leaving it would show an entry without
        // a language.
        GetWorld().DestroyImmediate(*entry);
        return false;
    }
    entry->SetName("Language_" + language.LanguageCode);
    button->SetLanguage(language);
    return true;
}

void LanguagesManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LanguagesManager>([](auto& t) {
        t.Field("_languagePrefab", &LanguagesManager::_languagePrefab).Field("_languages", &LanguagesManager::_languages);
    });
}

}  // namespace MultiLanguage
