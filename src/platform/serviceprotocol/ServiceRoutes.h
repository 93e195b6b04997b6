// The addresses of the game-service API (version 1) and its query strings, written by the
// game's client and read by the server with the same rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::ServiceProtocol {

// POST registers a player; GET with PlayersQuery reads profiles.
inline constexpr std::string_view PLAYERS_PATH = "/v1/players";
// GET: who is signed in; PUT: rename.
inline constexpr std::string_view ME_PATH = "/v1/me";
inline constexpr std::string_view SAVES_PREFIX = "/v1/saves/";
inline constexpr std::string_view BOARDS_PREFIX = "/v1/boards/";
inline constexpr std::string_view SCORES_SUFFIX = "/scores";

// "/v1/saves/<saveName>" (PUT writes, GET reads); `saveName` must follow IsValidSaveName.
std::string SavePath(std::string_view saveName);
// "/v1/boards/<boardId>" (GET with BoardQuery reads the board); `boardId` must follow IsValidBoardId.
std::string BoardPath(std::string_view boardId);
// "/v1/boards/<boardId>/scores" (POST reports a score).
std::string BoardScoresPath(std::string_view boardId);

// "count=<count>" for a board read.
std::string BoardQuery(int count);
// "ids=<a>,<b>,..." for a profile read.
std::string PlayersQuery(const std::vector<std::string>& ids);

// The `count` of a board read: a decimal number from MIN_BOARD_COUNT to MAX_BOARD_COUNT, or none.
std::optional<int> ParseBoardCount(std::string_view text);
// The `ids` of a profile read: 1 to MAX_PLAYER_IDS player ids split by commas, each following
// IsValidPlayerId, or none.
std::optional<std::vector<std::string>> ParsePlayerIds(std::string_view text);

}  // namespace Engine::ServiceProtocol
