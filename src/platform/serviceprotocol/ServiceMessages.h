// The bodies of the game-service API (version 1), as plain values. ServiceJson turns them into
// JSON text and back; the comments name the call each one belongs to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::ServiceProtocol {

// POST /v1/players: a new player with the key its device made.
struct RegisterRequest {
    std::string name;
    std::string deviceKey;
};

// The answer to POST /v1/players: the id the server gave the new player.
struct RegisterResponse {
    std::string playerId;
};

// PUT /v1/me: the signed-in player's new name.
struct RenameRequest {
    std::string name;
};

// The answer to GET and PUT /v1/me: who is signed in.
struct PlayerInfo {
    std::string playerId;
    std::string name;
};

// PUT /v1/saves/<name> and the answer to GET /v1/saves/<name>: the saved-game text.
struct SavedGame {
    std::string text;
};

// POST /v1/boards/<id>/scores: a value reached on the board.
struct ScoreReport {
    int64_t value = 0;
};

// The answer to a score report: the player's best on the board and its rank.
struct ScoreStanding {
    int rank = 0;
    int64_t value = 0;
};

// One row of a board: players with the same value share a rank (1 + the number of players with
// a strictly higher value).
struct BoardEntry {
    int rank = 0;
    int64_t value = 0;
    std::string playerId;

    bool operator==(const BoardEntry&) const = default;
};

// The answer to GET /v1/boards/<id>: the caller's own entry (none before their first score) and
// the top entries, best first, equal values in the order they were reached.
struct BoardStanding {
    std::optional<BoardEntry> own;
    std::vector<BoardEntry> top;
};

// One profile of the answer to GET /v1/players (an unknown id has an empty name).
struct PlayerProfile {
    std::string id;
    std::string name;

    bool operator==(const PlayerProfile&) const = default;
};

// The answer to GET /v1/players: the profiles in the order the ids were asked.
struct PlayerProfiles {
    std::vector<PlayerProfile> players;
};

// Every refusal's body: one sentence a person can read.
struct ErrorReply {
    std::string error;
};

}  // namespace Engine::ServiceProtocol
