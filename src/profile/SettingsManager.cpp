// The settings screen's player name, switches, language name and links.
#include "profile/SettingsManager.h"

#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/gameservice/GameService.h"
#include "platform/serviceprotocol/PlayerName.h"
#include "platform/serviceprotocol/ServiceLimits.h"
#include "platform/text/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/ConsentScreen.h"
#include "profile/PlayerNamePreference.h"
#include "profile/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {
namespace {

// True for a code point a player name may hold somewhere: a space, or what may follow a letter.
bool MayBeInAName(char32_t c) {
    // A space is answered before the probe below, which would put it at the end of a name and so
    // tell nothing about a space between two words.
    if (c == U' ') return true;
    // The rule judges whole names only, so the character is tried behind a plain letter: '7' is
    // judged as the name "a7". A character that is refused only in first place would still pass
    // here, which is why CommitPlayerName checks the finished name again.
    std::string afterALetter = "a";
    Engine::Utf8::Append(afterALetter, c);
    return Engine::ServiceProtocol::IsValidPlayerName(afterALetter);
}

// Only the space character is cut, and inner spaces stay: in " Ann B " the first kept index is 1
// and the last is 5, so substr(1, 5) gives "Ann B".
std::string WithoutOuterSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Empty or all-space text has no first character to keep; passing npos on to substr would
    // throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void SettingsManager::Awake() {
    const MultiLanguage::Languages shipped = MultiLanguage::Languages::Load();
    for (const MultiLanguage::Language& language : shipped.LanguageList) {
        // emplace keeps the entry already there, so if a code is listed twice its first name
        // counts.
        _languageNames.emplace(language.LanguageCode, language.LanguageString);
    }
    ShowLanguageName();
    if (Engine::InputField* field = _playerNameField.Get()) {
        field->characterLimit = static_cast<int>(Engine::ServiceProtocol::MAX_PLAYER_NAME_LENGTH);
        field->characterFilter = MayBeInAName;
        field->onEndEdit.AddListener([this](const std::string& text) { CommitPlayerName(text); });
    }
}

void SettingsManager::OnEnable() {
    // Passing false also clears a refusal left on display by an earlier opening.
    ShowPlayerName(PlayerNamePreference::Shown(), false);
    GameScores& profile = Scores::Instance();
    if (Engine::Toggle* toggle = _effectsToggle.Get()) toggle->SetIsOn(profile.IsSound());
    if (Engine::Toggle* toggle = _gdprToggle.Get()) toggle->SetIsOn(profile.IsPersonalized());
    if (Engine::Toggle* toggle = _musicToggle.Get()) toggle->SetIsOn(profile.IsMusic());
    // Drops subscriptions still held before their ids are overwritten; otherwise a repeated enable
    // would leave listeners that nothing could remove.
    Unsubscribe();
    _languageSubscription = MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe([this] { ShowLanguageName(); });
    // The answer only moves the switch; nothing is written to the profile here.
    _consentSubscription = ConsentScreen::OnAnswered.Subscribe([this](bool personalized) {
        if (Engine::Toggle* toggle = _gdprToggle.Get()) toggle->SetIsOn(personalized);
    });
    // The language may have changed while the screen was closed and not subscribed.
    ShowLanguageName();
}

void SettingsManager::OnDisable() {
    Unsubscribe();
    // The toggle methods change the profile only through its setters; this is where the screen has
    // the saved-game text written.
    Scores::Save();
}

void SettingsManager::Unsubscribe() {
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Unsubscribe(_languageSubscription);
    ConsentScreen::OnAnswered.Unsubscribe(_consentSubscription);
    // Zero stands for no subscription, the state in which the first OnEnable also gets here.
    _languageSubscription = 0;
    _consentSubscription = 0;
}

void SettingsManager::ShowLanguageName() {
    Engine::Text* text = _languageText.Get();
    if (!text) return;
    // find, unlike operator[], adds no empty entry for a code that is not in the list.
    const auto name = _languageNames.find(MultiLanguage::MultiLanguageManager::CurrentLanguage());
    if (name != _languageNames.end()) text->text = name->second;
}

// Exactly one of the two lines under the name is active after each call. The name given here
// becomes _playerName, the one CommitPlayerName falls back to when it refuses an edit.
void SettingsManager::ShowPlayerName(const std::string& name, bool refused) {
    _playerName = name;
    if (Engine::InputField* field = _playerNameField.Get()) field->SetText(name);
    if (Engine::GameObject* hint = _playerNameHint.Get()) hint->SetActive(!refused);
    if (Engine::GameObject* why = _playerNameRefused.Get()) why->SetActive(refused);
}

void SettingsManager::CommitPlayerName(const std::string& text) {
    const std::string name = WithoutOuterSpaces(text);
    if (!Engine::ServiceProtocol::IsValidPlayerName(name)) {
        // Puts the last accepted name back into the field. The argument is _playerName itself, so
        // the assignment inside is a self-assignment, which leaves a std::string as it was.
        ShowPlayerName(_playerName, true);
        return;
    }
    // Must be worked out before ShowPlayerName overwrites _playerName. With "Ann" shown, an edit
    // to " Ann " counts as unchanged: the field is tidied and a refusal cleared, but nothing is
    // stored or sent.
    const bool changed = name != _playerName;
    ShowPlayerName(name, false);
    if (!changed) return;
    PlayerNamePreference::Store(name);
    // Whatever the service answers (signed out, offline), the name is kept on this device.
    Engine::GameService::Current().RenamePlayer(name, [](bool) {});
}

std::optional<bool> SettingsManager::Flip(const Engine::Ref<Engine::Toggle>& toggle) {
    Engine::Toggle* control = toggle.Get();
    if (!control) return std::nullopt;
    control->SetIsOn(!control->IsOn());
    // Reads the state back from the control, so the caller stores what the toggle really shows.
    return control->IsOn();
}

void SettingsManager::ToggleMusic() {
    // The condition tests whether there was a toggle, not whether it is on: switching off yields a
    // present false, which is stored as well. Without a toggle the profile keeps its value.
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
    // Moved above its siblings first, so it is already on top when it becomes active.
    screen->SetAsLastSibling();
    screen->SetActive(true);
}

void SettingsManager::Register(Engine::ComponentRegistry& registry) {
    // CommitPlayerName is not listed because Awake connects it to the name field in code.
    registry.Register<SettingsManager>([](auto& t) {
        t.Field("_musicToggle", &SettingsManager::_musicToggle)
            .Field("_effectsToggle", &SettingsManager::_effectsToggle)
            .Field("_gdprToggle", &SettingsManager::_gdprToggle)
            .Field("_languageText", &SettingsManager::_languageText)
            .Field("_playerNameField", &SettingsManager::_playerNameField)
            .Field("_playerNameHint", &SettingsManager::_playerNameHint)
            .Field("_playerNameRefused", &SettingsManager::_playerNameRefused)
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
