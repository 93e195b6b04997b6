// The screen states of the app framework: one value is current for the whole process and every
// screen panel belongs to one of them. Also the parse of a state's name or number, which
// buttons bound in scene files use to name the state they switch to.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace UITemplate {

enum class GameState : int32_t {
    None = 0,
    Home = 1,
    Settings = 2,
    Packages = 3,
    Levels = 4,
    Wheel = 5,
    Statistics = 6,
    Rank = 7,
    Pause = 8,
    LevelClear = 9,
    GamePlay = 10,
    Rate = 11,
    Languages = 12,
    LeaderBoard = 13,
    EndGame = 14,
    LeaderBoards = 15,
    GamePlatformMessage = 16,
};

// The member name of `state` ("LeaderBoards"); "" for a value outside None..GamePlatformMessage.
std::string_view GameStateName(GameState state);

// The state named by `text`: a member name in any letter case ("leaderboards") or a decimal
// number from 0 to 16, with surrounding spaces ignored. Nothing for any other text, including
// numbers outside that range, which no screen could show.
std::optional<GameState> ParseGameState(std::string_view text);

}  // namespace UITemplate

// Lets scene files name states by member ("_nextState": "Settings").
namespace Engine {
template <typename E>
struct EnumNames;
template <>
struct EnumNames<UITemplate::GameState> {
    static const std::vector<std::pair<UITemplate::GameState, const char*>>& Get();
};
}  // namespace Engine
