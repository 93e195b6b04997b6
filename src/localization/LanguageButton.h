// One entry of the language screen: the language's own name, written in the look its font
// preset gives that language whatever language is current, a marker and the active colour on
// the current language's entry, and the tap that makes the language current. The scene binds
// the tap to SetLanguage and sends the player back to the settings screen after it.
#pragma once

#include "localization/Language.h"

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <string>

namespace Engine {
class UiImage;
}

namespace MultiLanguage {

class MultiLanguageText;

class LanguageButton : public Engine::Component {
    ENGINE_COMPONENT(LanguageButton)
public:
    // Set in the scene.
    Engine::Ref<MultiLanguageText> _languageText;  // the language's name
    Engine::Ref<Engine::UiImage> _languageImage;   // the marker, drawn only on the current language
    Engine::Color _activeColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color _notActiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The code of the entry's language (empty until ShowLanguage).
    const std::string& LanguageCode() const { return _language; }

    // Fills the entry: the name in the preset's look for that language (kept on later language
    // changes), then the marker.
    void ShowLanguage(const Language& language);
    // The tap: makes the entry's language current (nothing when it is current already).
    void SetLanguage();
    // Marks the entry when its language is current, else unmarks it.
    void OnLanguageChange();

    // Follows language changes while active, and marks itself.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    std::string _language;
    Engine::SubscriptionId _languageSubscription = 0;
};

}  // namespace MultiLanguage
