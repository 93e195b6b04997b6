/*
 * Converts between the parts of a level name and its text. Parsing is strict enough that
 * formatting its result restores the input, while formatting itself checks nothing.
 */
#include "levels/LevelName.h"

#include "levels/GameModes.h"

namespace Levels {
namespace {

constexpr std::string_view LEVEL_SEPARATOR = "_level-";
constexpr size_t MAX_DIGITS = 3;

// A number from 1 to 999 without leading zeros; nothing for anything else.
std::optional<int> ParseNumber(std::string_view digits) {
    // The length cap also keeps the sum below from overflowing, and refusing a leading zero
    // refuses 0 itself.
    if (digits.empty() || digits.size() > MAX_DIGITS || digits[0] == '0') return std::nullopt;
    int number = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace

std::string FormatLevelName(const LevelName& name) {
    return name.mode + std::to_string(name.pack) + std::string(LEVEL_SEPARATOR) + std::to_string(name.level);
}

std::optional<LevelName> ParseLevelName(std::string_view text) {
    for (const ModeSize& mode : MODES) {
        // The first matching code decides, since a later failure returns at once. A code that is a
        // prefix of a later one would hide it.
        if (!text.starts_with(mode.code)) continue;
        const std::string_view rest = text.substr(mode.code.size());
        const size_t separator = rest.find(LEVEL_SEPARATOR);
        if (separator == std::string_view::npos) return std::nullopt;
        const std::optional<int> pack = ParseNumber(rest.substr(0, separator));
        // find gave the first separator, so a second one lands among these digits and is refused.
        const std::optional<int> level = ParseNumber(rest.substr(separator + LEVEL_SEPARATOR.size()));
        if (!pack || !level) return std::nullopt;
        return LevelName{std::string(mode.code), *pack, *level};
    }
    return std::nullopt;
}

}  // namespace Levels
