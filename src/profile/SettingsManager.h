// The settings screen: the player's name, the music and sound-effect switches of the player
// profile, the consent switch (shown only; its row opens the consent screen), the current
// language's own name, and the feedback mail, follow-us and privacy links. Every opening reads
// the name and the switches; every closing saves the profile. A name is taken only when it
// follows the player-name rule (spaces at either end are dropped first): it is stored and sent
// to the game service. Any other name gives way to the one before it, and the line under the
// name says what a name may hold until a name is taken or the screen opens again.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class InputField;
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
    Engine::Ref<Engine::InputField> _playerNameField;
    // The line under the name: what the name is for, or (after a refused name) what a name may hold.
    Engine::Ref<Engine::GameObject> _playerNameHint;
    Engine::Ref<Engine::GameObject> _playerNameRefused;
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
    // The name field's edit ended with `text`: takes it as the player's name if the rule allows.
    void CommitPlayerName(const std::string& text);

    // Reads the shipped languages' names and shows the current one; sets the name field's
    // limit and filter and listens to it.
    void Awake() override;
    // Shows the player's name, sets the switches from the profile (effects, consent, music) and
    // follows language changes and consent answers while open.
    void OnEnable() override;
    // Stops following them and saves the profile.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Flips `toggle` and gives its new state; nothing without a toggle.
    static std::optional<bool> Flip(const Engine::Ref<Engine::Toggle>& toggle);
    void Unsubscribe();
    void ShowPlayerName(const std::string& name, bool refused);

    std::map<std::string, std::string> _languageNames;  // code -> own name, read when the screen is made
    Engine::SubscriptionId _languageSubscription = 0;
    Engine::SubscriptionId _consentSubscription = 0;
    bool _reportedNoConsentScreen = false;
    std::string _playerName;  // the name shown when the field's edit began
};

}  // namespace UITemplate
