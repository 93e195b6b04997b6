// The player-name rule every part of the game agrees on (the settings field, the local service,
// the server): 1 to 24 code points of valid UTF-8, letters of any script (with their combining
// marks), decimal digits, space and _ - . ' only, no space at either end.
#pragma once

#include <string>
#include <string_view>

namespace Engine::ServiceProtocol {

// The name given to a player whose account name has nothing usable.
inline constexpr std::string_view DEFAULT_PLAYER_NAME = "Player";

// True when `name` follows the rule as it is (nothing trimmed or changed).
bool IsValidPlayerName(std::string_view name);

// A valid name made from `raw` (an OS account name, say): invalid UTF-8 and characters outside
// the rule dropped, spaces and controls turned into one space, trimmed, cut to 24 code points.
// DEFAULT_PLAYER_NAME when nothing is left.
std::string SanitizePlayerName(std::string_view raw);

}  // namespace Engine::ServiceProtocol
