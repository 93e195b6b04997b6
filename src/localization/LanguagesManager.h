// The language screen's list: one LanguageButton entry per shipped language, in the order of
// the language list, built once when the screen is made. Entries are added after the children
// authored in the container, and then the container's first child moves to the end, so an
// authored footer (or, without one, the first language) ends up below the others.
#pragma once

#include "localization/Language.h"

#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace MultiLanguage {

class LanguagesManager : public Engine::Component {
    ENGINE_COMPONENT(LanguagesManager)
public:
    // Set in the scene.
    Engine::PrefabRef _languagePrefab;         // one entry, with a LanguageButton
    Engine::Ref<Engine::GameObject> _languages;  // the container the entries go into

    // Builds the entries; a missing container or template is logged and leaves the list empty.
    void Awake() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Makes the entry of `language` under `container`; false (logged) when it cannot be made.
    bool AddEntry(const Language& language, Engine::GameObject& container);
};

}  // namespace MultiLanguage
