// The name the player goes by on the game service's boards, as the game keeps it: the
// "PlayerName" preference, read and written only here. Never set (empty) means the game
// service's own name for the local player (on a computer, its account name).
#pragma once

#include <string>

namespace Engine {
class Preferences;
}

namespace UITemplate {

class PlayerNamePreference {
public:
    static constexpr const char* KEY = "PlayerName";

    // The name the player chose; empty when they never chose one.
    static std::string Stored();
    // The same, from `preferences` instead of the player's own (the game service is set up
    // before those are installed).
    static std::string Stored(const Engine::Preferences& preferences);
    // The name to show: the chosen one, else the game service's name for the local player,
    // made to follow the player-name rule; empty when neither has one.
    static std::string Shown();
    // Keeps `name` (which follows the player-name rule) as the player's choice, on disk at once.
    static void Store(const std::string& name);
};

}  // namespace UITemplate
