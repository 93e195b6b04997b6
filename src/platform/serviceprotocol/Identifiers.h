// The rules for the other names the protocol carries: board ids, save names, player ids and
// device keys. The server checks every one of them before it touches its store.
#pragma once

#include <string_view>

namespace Engine::ServiceProtocol {

// 1 to 64 of a-z, 0-9, '.', '_' and '-' ("pathwell.total_stars").
bool IsValidBoardId(std::string_view id);

// The board id rule with capital letters allowed ("GameSave").
bool IsValidSaveName(std::string_view name);

// The decimal text of a positive 64-bit number without leading zeros, as the server hands out.
bool IsValidPlayerId(std::string_view id);

// 64 lower-case hex digits: the 32 random bytes a device keeps as its secret.
bool IsValidDeviceKey(std::string_view key);

}  // namespace Engine::ServiceProtocol
