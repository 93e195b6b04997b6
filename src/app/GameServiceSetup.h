// Which game service a run uses, chosen once at start: the client of `pathwell-server` when the
// command line or the "GameServiceUrl" preference names a server, the local service otherwise
// (its cloud folder from the command line, the "CloudFolder" preference or `<data-dir>/cloud`).
// The command line wins for that run and is not stored.
#pragma once

#include "platform/gameservice/GameService.h"
#include "platform/prefs/Preferences.h"

#include <filesystem>
#include <memory>
#include <string>

namespace App {

struct GameServiceOverrides {
    std::string cloudDir;    // --cloud-dir; empty: the preference's or the default
    std::string serviceUrl;  // --game-service; empty: the preference's, else the local service
};

// Preference keys of the game service (the player's name is PlayerNamePreference's).
inline constexpr const char* CLOUD_FOLDER_KEY = "CloudFolder";
inline constexpr const char* GAME_SERVICE_URL_KEY = "GameServiceUrl";

// The service for a game whose preferences are `preferences` and data folder `dataDir`.
std::unique_ptr<Engine::GameService> MakeGameService(const Engine::Preferences& preferences,
                                                     const std::filesystem::path& dataDir,
                                                     const GameServiceOverrides& overrides);

// The local player's name: the "PlayerName" preference, else the computer account's name, made
// to follow the player-name rule.
std::string LocalPlayerName(const Engine::Preferences& preferences);

}  // namespace App
