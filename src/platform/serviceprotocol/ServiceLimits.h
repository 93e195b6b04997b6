// The limits of the game-service protocol, shared by the game's client and the server so both
// refuse the same things: request sizes, how many entries one call may ask for, name lengths.
#pragma once

#include <cstddef>

namespace Engine::ServiceProtocol {

// Largest request body the server reads, in bytes; the saved-game text must fit in one.
constexpr size_t MAX_BODY_BYTES = 8192;

// How many top entries one board request may ask for (the `count` query), and the default.
constexpr int MIN_BOARD_COUNT = 1;
constexpr int MAX_BOARD_COUNT = 100;
constexpr int DEFAULT_BOARD_COUNT = 10;

// How many player ids one profile request may name.
constexpr size_t MAX_PLAYER_IDS = 100;

// A player name is 1 to this many Unicode code points.
constexpr size_t MAX_PLAYER_NAME_LENGTH = 24;
// A board id or a save name is 1 to this many ASCII characters.
constexpr size_t MAX_IDENTIFIER_LENGTH = 64;
// A device key is this many lower-case hex digits (32 random bytes).
constexpr size_t DEVICE_KEY_LENGTH = 64;
// A player id is the decimal text of a positive 64-bit number: at most this many digits.
constexpr size_t MAX_PLAYER_ID_LENGTH = 19;

}  // namespace Engine::ServiceProtocol
