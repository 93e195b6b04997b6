// The sign-in prompt: its two switches, its message and the wait after acceptance.
#include "social/GooglePlayMessage.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "social/SocialFunctions.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

namespace UITemplate {
namespace {

bool ReadSwitch(const char* key) { return Engine::PlayerPrefs::Store().GetInt(key, 0) == 1; }

void WriteSwitch(const char* key, bool on) { Engine::PlayerPrefs::Store().SetInt(key, on ? 1 : 0); }

}  // namespace

bool GooglePlayMessage::GooglePlayMessageShowed() { return ReadSwitch(SHOWED_KEY); }

void GooglePlayMessage::SetGooglePlayMessageShowed(bool showed) { WriteSwitch(SHOWED_KEY, showed); }

bool GooglePlayMessage::GooglePlayMessageAllowed() { return ReadSwitch(ALLOWED_KEY); }

void GooglePlayMessage::SetGooglePlayMessageAllowed(bool allowed) { WriteSwitch(ALLOWED_KEY, allowed); }

// On the desktop and the web the game's own service is the platform's service; its name is a
// translated text, as the sentence around it is.
std::string GooglePlayMessage::ServiceName() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::IPhonePlayer: return "Game Center";
        case Engine::RuntimePlatform::Android: return "Google Play";
        case Engine::RuntimePlatform::Desktop:
        case Engine::RuntimePlatform::WebGL: break;
    }
    return MultiLanguage::MultiLanguageManager::GetTranslateString(OWN_SERVICE_NAME_ID);
}

std::string GooglePlayMessage::MessageText() {
    std::string text = MultiLanguage::MultiLanguageManager::GetTranslateString(
        GooglePlayMessageShowed() ? SHORT_MESSAGE_ID : FIRST_MESSAGE_ID);
    const std::string placeholder = SERVICE_PLACEHOLDER;
    const std::string name = ServiceName();
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + name.size())) {
        text.replace(at, placeholder.size(), name);
    }
    return text;
}

void GooglePlayMessage::Awake() { _canvasGroup = GetComponent<Engine::CanvasGroup>(); }

// The message is chosen at every opening: the panel stays in its scene, and a prompt opened again
// after a decline shows the short variant.
void GooglePlayMessage::OnEnable() {
    SoundManager::SetMute(true);
    if (MultiLanguage::MultiLanguageText* message = _multiLanguageText.Get()) message->SetText(MessageText());
}

void GooglePlayMessage::OnDisable() { SoundManager::SetMute(false); }

void GooglePlayMessage::ConnectToGooglePlay() {
    SetVisible(false);
    SetGooglePlayMessageShowed(true);
    SetGooglePlayMessageAllowed(true);
    SocialFunctions::ConnectWithSave();
    if (Engine::Application::InternetReachable()) {
        StartCoroutine(Loader());
    } else {
        SetVisible(true);
        SoundManager::SetMute(false);
    }
}

void GooglePlayMessage::Decline() {
    SetGooglePlayMessageAllowed(false);
    SetGooglePlayMessageShowed(true);
}

Engine::Routine GooglePlayMessage::Loader() {
    Engine::GameObject* mascot =
        Engine::SceneLoader::InstantiateResource(GetWorld(), RocketGhostController::RESOURCE_NAME, Owner().Parent());
    _mascot = mascot ? mascot->GetComponent<RocketGhostController>() : nullptr;
    // A mascot that could not be made (logged by the loader) has nothing to wait behind.
    while (!SocialFunctions::SaveLoaded && _mascot && !_mascot->TimeOut()) co_await Engine::NextFrame();
    if (RocketGhostController* waiting = _mascot.Get()) GetWorld().DestroyImmediate(waiting->Owner());
    GameManager::ToLastState();
    SoundManager::SetMute(false);
}

void GooglePlayMessage::SetVisible(bool visible) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = visible ? 1.0f : 0.0f;
}

void GooglePlayMessage::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GooglePlayMessage>([](auto& type) {
        type.Field("_multiLanguageText", &GooglePlayMessage::_multiLanguageText)
            .Method("ConnectToGooglePlay", &GooglePlayMessage::ConnectToGooglePlay)
            .Method("Decline", &GooglePlayMessage::Decline);
    });
}

}  // namespace UITemplate
