// The sign-in prompt: asks the player once whether the game may connect to the game service
// (for the leaderboards and the cloud copy), remembers the answer in two preference switches,
// and on acceptance signs in and waits for the cloud sync behind the waiting mascot. The sound
// is muted while the prompt is up.
#pragma once

#include "localization/MultiLanguageText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui_state/RocketGhostController.h"

#include <string>

namespace UITemplate {

class GooglePlayMessage : public Engine::Component {
    ENGINE_COMPONENT(GooglePlayMessage)
public:
    static constexpr const char* SHOWED_KEY = "GooglePlayMessageShowed";
    static constexpr const char* ALLOWED_KEY = "GooglePlayMessageAllowed";
    // The message before the first answer, and the short one after a decline.
    static constexpr const char* FIRST_MESSAGE_ID =
        "Connect the app to ${Google Play} to participate in the player rating and to be able to continue the game on any "
        "device associated with your account.";
    static constexpr const char* SHORT_MESSAGE_ID = "To use this feature, your account must be connected to ${Google Play}.";
    // Stands in the messages for the service's name.
    static constexpr const char* SERVICE_PLACEHOLDER = "${Google Play}";
    // The translated name of the game's own service (the desktop's and the web's).
    static constexpr const char* OWN_SERVICE_NAME_ID = "Pathwell Online";

    // Set in the panel: the prompt's message.
    Engine::Ref<MultiLanguage::MultiLanguageText> _multiLanguageText;

    // The player has answered the prompt at least once (preference "GooglePlayMessageShowed").
    static bool GooglePlayMessageShowed();
    static void SetGooglePlayMessageShowed(bool showed);
    // The player accepted the game service (preference "GooglePlayMessageAllowed").
    static bool GooglePlayMessageAllowed();
    static void SetGooglePlayMessageAllowed(bool allowed);
    // The message for the current switches, translated, with the service's name filled in.
    static std::string MessageText();
    // The platform's service name as the messages show it.
    static std::string ServiceName();

    // The accept button: hides the prompt, stores both switches, signs in with the cloud sync and
    // waits for it behind the mascot; offline, the prompt comes back at once.
    void ConnectToGooglePlay();
    // The decline button: stores the answer (not allowed); the button's own state change leaves.
    void Decline();
    // The wait after acceptance: the mascot beside the prompt until the sync has ended or the
    // mascot timed out, then back to the previous screen with the sound on.
    Engine::Routine Loader();
    // The mascot of the running wait, or null.
    RocketGhostController* Mascot() const { return _mascot.Get(); }

    // Takes the canvas group of its own object.
    void Awake() override;
    // Mutes the sound while the prompt is up, and shows the message for the switches as they
    // are at this opening.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void SetVisible(bool visible);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<RocketGhostController> _mascot;
};

}  // namespace UITemplate
