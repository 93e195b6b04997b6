// The settings screen: the music and sound-effect switches of the player profile, the consent
// switch (shown only; its row opens the consent screen), the current language's own name, and
// the feedback mail, follow-us and privacy links. Every opening reads the switches from the
// profile; every closing saves the profile.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace UITemplate {

class SettingsManager : public Engine::Component {
    ENGINE_COMPONENT(SettingsManager)
public:
    // Set in the scene.
    Engine::Ref<Engine::Toggle> _musicToggle;
    Engine::Ref<Engine::Toggle> _effectsToggle;
    Engine::Ref<Engine::Toggle> _gdprToggle;
    Engine::Ref<Engine::Text> _languageText;  // shows the current language's own name
    // The consent screen the consent row opens: set in the home scene, and by a level's overlay
    // panels when they make this screen. May be empty (the row then does nothing, logged once).
    Engine::Ref<Engine::GameObject> gdprScreen;

    // The switch buttons: flip the toggle, then store its new state in the profile (which tells
    // the sound players at once).
    void ToggleMusic();
    void ToggleEffects();
    // A mail to the support address with the subject "<app name> [<version>] Support".
    void SendFeedback();
    // The maker's page on the social network.
    void FollowUs();
    void OpenPrivacyPolicy();
    // The consent row: activates gdprScreen on top of its siblings.
    void OpenConsent();
    // Shows the name of the current language's entry; without an entry the text stays.
    void ShowLanguageName();

    // Reads the shipped languages' names and shows the current one.
    void Awake() override;
    // Sets the switches from the profile (effects, consent, music) and follows language
    // changes and consent answers while open.
    void OnEnable() override;
    // Stops following them and saves the profile.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Flips `toggle` and gives its new state; nothing without a toggle.
    static std::optional<bool> Flip(const Engine::Ref<Engine::Toggle>& toggle);
    void Unsubscribe();

    std::map<std::string, std::string> _languageNames;  // code -> own name, read when the screen is made
    Engine::SubscriptionId _languageSubscription = 0;
    Engine::SubscriptionId _consentSubscription = 0;
    bool _reportedNoConsentScreen = false;
};

}  // namespace UITemplate
