// Names of the screen states and the parse of a state name or number.

#include "ui_state/GameState.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace UITemplate {
namespace {

// Converts between GameState values and their text. One table, EnumNames<GameState>::Get, serves
// both directions: GameStateName searches it by value, ParseGameState by name. Text that matches
// no name is tried as a number, and this constant is the upper bound of that check, so it has to
// stay the highest enumerator.
constexpr int32_t LAST_STATE = static_cast<int32_t>(GameState::GamePlatformMessage);

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for a negative char, which a
               // non-ASCII byte can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimSpaces(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<GameState> ParseStateNumber(std::string_view text) {
    int32_t value = 0;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over here:
    // "+7" gives Rank.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Trailing text leaves stop short of end, so "7a" is refused; a number too large for int32_t
    // comes back as an error.
    if (error != std::errc() || stop != end || begin == end) return std::nullopt;
    // Checked before the cast so that no unnamed value gets out: "16" gives GamePlatformMessage,
    // "17" gives nothing.
    if (value < 0 || value > LAST_STATE) return std::nullopt;
    return static_cast<GameState>(value);
}

}  // namespace

std::string_view GameStateName(GameState state) {
    for (const auto& [value, name] : Engine::EnumNames<GameState>::Get()) {
        if (value == state) return name;
    }
    return {};
}

std::optional<GameState> ParseGameState(std::string_view text) {
    text = TrimSpaces(text);
    if (text.empty()) return std::nullopt;
    for (const auto& [value, name] : Engine::EnumNames<GameState>::Get()) {
        if (EqualsIgnoringCase(text, name)) return value;
    }
    return ParseStateNumber(text);
}

}  // namespace UITemplate

namespace Engine {

const std::vector<std::pair<UITemplate::GameState, const char*>>& EnumNames<UITemplate::GameState>::Get() {
    using UITemplate::GameState;
    // Built on the first call and kept. A new state needs a row here, or its name will not parse
    // and UiManager will refuse transitions to or from it.
    static const std::vector<std::pair<GameState, const char*>> names = {
        {GameState::None, "None"},
        {GameState::Home, "Home"},
        {GameState::Settings, "Settings"},
        {GameState::Packages, "Packages"},
        {GameState::Levels, "Levels"},
        {GameState::Wheel, "Wheel"},
        {GameState::Statistics, "Statistics"},
        {GameState::Rank, "Rank"},
        {GameState::Pause, "Pause"},
        {GameState::LevelClear, "LevelClear"},
        {GameState::GamePlay, "GamePlay"},
        {GameState::Rate, "Rate"},
        {GameState::Languages, "Languages"},
        {GameState::LeaderBoard, "LeaderBoard"},
        {GameState::EndGame, "EndGame"},
        {GameState::LeaderBoards, "LeaderBoards"},
        {GameState::GamePlatformMessage, "GamePlatformMessage"},
    };
    return names;
}

}  // namespace Engine
