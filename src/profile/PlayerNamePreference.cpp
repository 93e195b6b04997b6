// The stored player name and the fallback to the game service's name.
#include "profile/PlayerNamePreference.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/gameservice/GameService.h"
#include "platform/prefs/Preferences.h"
#include "platform/serviceprotocol/PlayerName.h"

#include <cassert>

namespace UITemplate {

std::string PlayerNamePreference::Stored() { return Stored(Engine::PlayerPrefs::Store()); }

std::string PlayerNamePreference::Stored(const Engine::Preferences& preferences) { return preferences.GetString(KEY); }

std::string PlayerNamePreference::Shown() {
    std::string name = Stored();
    if (name.empty()) name = Engine::GameService::Current().LocalPlayer().userName;
    // A name edited by hand outside the game, or an account name, is shown as the rule allows.
    return name.empty() ? name : Engine::ServiceProtocol::SanitizePlayerName(name);
}

void PlayerNamePreference::Store(const std::string& name) {
    assert(Engine::ServiceProtocol::IsValidPlayerName(name) && "only names that follow the rule are stored");
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    store.SetString(KEY, name);
    store.Flush();
}

}  // namespace UITemplate
