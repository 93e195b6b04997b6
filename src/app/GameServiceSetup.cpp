#include "app/GameServiceSetup.h"

#include "platform/base/Log.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/gameservice/SystemAccount.h"
#include "platform/serviceprotocol/PlayerName.h"
#include "profile/PlayerNamePreference.h"

#ifndef __EMSCRIPTEN__
#include "platform/gameservice/DeviceKeyFile.h"
#include "platform/gameservice/HttpGameService.h"
#endif

namespace App {
namespace {

constexpr const char* DEFAULT_CLOUD_FOLDER = "cloud";

std::filesystem::path CloudFolder(const Engine::Preferences& preferences, const std::filesystem::path& dataDir,
                                  const GameServiceOverrides& overrides) {
    if (!overrides.cloudDir.empty()) return overrides.cloudDir;
    const std::string stored = preferences.GetString(CLOUD_FOLDER_KEY);
    return stored.empty() ? dataDir / DEFAULT_CLOUD_FOLDER : std::filesystem::path(stored);
}

// Whom the local service signs in: the computer's account, or in the browser (where the only
// account is Emscripten's stand-in "web_user") the page's player.
Engine::SystemAccount PlayerAccount() {
#ifdef __EMSCRIPTEN__
    return {"player", "Player"};
#else
    return Engine::CurrentSystemAccount();
#endif
}

}  // namespace

std::string LocalPlayerName(const Engine::Preferences& preferences) {
    const std::string chosen = UITemplate::PlayerNamePreference::Stored(preferences);
    if (!chosen.empty()) return Engine::ServiceProtocol::SanitizePlayerName(chosen);
    const Engine::SystemAccount account = PlayerAccount();
    return Engine::ServiceProtocol::SanitizePlayerName(account.fullName.empty() ? account.login : account.fullName);
}

std::unique_ptr<Engine::GameService> MakeGameService(const Engine::Preferences& preferences,
                                                     const std::filesystem::path& dataDir,
                                                     const GameServiceOverrides& overrides) {
    const std::string url =
        overrides.serviceUrl.empty() ? preferences.GetString(GAME_SERVICE_URL_KEY) : overrides.serviceUrl;
#ifdef __EMSCRIPTEN__
    // The page has no client of the game server (no sockets in the browser): it keeps its
    // players, scores and cloud copies in the page's storage.
    if (!url.empty()) Engine::Log::Write("The browser's game has no game server; " + url + " is not used");
#else
    if (!url.empty()) {
        Engine::HttpServiceSettings settings;
        settings.url = url;
        settings.keyFile = dataDir / Engine::DeviceKeyFile::FILE_NAME;
        settings.playerName = LocalPlayerName(preferences);
        return std::make_unique<Engine::HttpGameService>(settings);
    }
#endif
    const Engine::ServiceUserProfile player{Engine::LocalPlayerId(PlayerAccount().login),
                                            LocalPlayerName(preferences)};
    return std::make_unique<Engine::LocalGameService>(CloudFolder(preferences, dataDir, overrides), player);
}

}  // namespace App
