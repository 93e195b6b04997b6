// The settings screen's switches, language name and links.
#include "profile/SettingsManager.h"

#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/ConsentScreen.h"
#include "profile/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {

void SettingsManager::Awake() {
    const MultiLanguage::Languages shipped = MultiLanguage::Languages::Load();
    for (const MultiLanguage::Language& language : shipped.LanguageList) {
        _languageNames.emplace(language.LanguageCode, language.LanguageString);
    }
    ShowLanguageName();
}

void SettingsManager::OnEnable() {
    GameScores& profile = Scores::Instance();
    if (Engine::Toggle* toggle = _effectsToggle.Get()) toggle->SetIsOn(profile.IsSound());
    if (Engine::Toggle* toggle = _gdprToggle.Get()) toggle->SetIsOn(profile.IsPersonalized());
    if (Engine::Toggle* toggle = _musicToggle.Get()) toggle->SetIsOn(profile.IsMusic());
    Unsubscribe();
    _languageSubscription = MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe([this] { ShowLanguageName(); });
    _consentSubscription = ConsentScreen::OnAnswered.Subscribe([this](bool personalized) {
        if (Engine::Toggle* toggle = _gdprToggle.Get()) toggle->SetIsOn(personalized);
    });
    ShowLanguageName();
}

void SettingsManager::OnDisable() {
    Unsubscribe();
    Scores::Save();
}

void SettingsManager::Unsubscribe() {
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Unsubscribe(_languageSubscription);
    ConsentScreen::OnAnswered.Unsubscribe(_consentSubscription);
    _languageSubscription = 0;
    _consentSubscription = 0;
}

void SettingsManager::ShowLanguageName() {
    Engine::Text* text = _languageText.Get();
    if (!text) return;
    const auto name = _languageNames.find(MultiLanguage::MultiLanguageManager::CurrentLanguage());
    if (name != _languageNames.end()) text->text = name->second;
}

std::optional<bool> SettingsManager::Flip(const Engine::Ref<Engine::Toggle>& toggle) {
    Engine::Toggle* control = toggle.Get();
    if (!control) return std::nullopt;
    control->SetIsOn(!control->IsOn());
    return control->IsOn();
}

void SettingsManager::ToggleMusic() {
    if (const std::optional<bool> on = Flip(_musicToggle)) Scores::Instance().SetIsMusic(*on);
}

void SettingsManager::ToggleEffects() {
    if (const std::optional<bool> on = Flip(_effectsToggle)) Scores::Instance().SetIsSound(*on);
}

void SettingsManager::SendFeedback() { Utilities::ContactUs(Utilities::SupportMailSubject(), ""); }

void SettingsManager::FollowUs() { Utilities::OpenTwitterPage(); }

void SettingsManager::OpenPrivacyPolicy() { Utilities::OpenPrivacyPolicy(); }

void SettingsManager::OpenConsent() {
    Engine::GameObject* screen = gdprScreen.Get();
    if (!screen) {
        if (!_reportedNoConsentScreen) {
            _reportedNoConsentScreen = true;
            Engine::Log::Write("SettingsManager on \"" + Owner().Name() + "\": no gdprScreen to open");
        }
        return;
    }
    screen->SetAsLastSibling();
    screen->SetActive(true);
}

void SettingsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SettingsManager>([](auto& t) {
        t.Field("_musicToggle", &SettingsManager::_musicToggle)
            .Field("_effectsToggle", &SettingsManager::_effectsToggle)
            .Field("_gdprToggle", &SettingsManager::_gdprToggle)
            .Field("_languageText", &SettingsManager::_languageText)
            .Field("gdprScreen", &SettingsManager::gdprScreen)
            .Method("ToggleMusic", &SettingsManager::ToggleMusic)
            .Method("ToggleEffects", &SettingsManager::ToggleEffects)
            .Method("SendFeedback", &SettingsManager::SendFeedback)
            .Method("FollowUs", &SettingsManager::FollowUs)
            .Method("OpenPrivacyPolicy", &SettingsManager::OpenPrivacyPolicy)
            .Method("OpenConsent", &SettingsManager::OpenConsent);
    });
}

}  // namespace UITemplate
