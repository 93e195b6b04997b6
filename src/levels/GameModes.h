// The game's two modes and how many packs and levels each has: standard ("LP", tiles slide)
// 4 packs of 40 levels, rotation ("RP", tiles turn) 2 packs of 20. Every count of packs and
// levels in the game, the tools and the bot comes from this table.
#pragma once

#include <array>
#include <string_view>

namespace Levels {

inline constexpr const char* STANDARD_MODE = "LP";
inline constexpr const char* ROTATION_MODE = "RP";

struct ModeSize {
    std::string_view code;  // "LP" or "RP": the first letters of every level name of the mode
    int packs = 0;
    int levelsPerPack = 0;
};

inline constexpr std::array<ModeSize, 2> MODES = {{{STANDARD_MODE, 4, 40}, {ROTATION_MODE, 2, 20}}};

// The mode with this code, or nullptr.
constexpr const ModeSize* FindMode(std::string_view code) {
    for (const ModeSize& mode : MODES) {
        if (mode.code == code) return &mode;
    }
    return nullptr;
}

// The size of a mode known to exist (one of the codes above).
constexpr const ModeSize& ModeOf(std::string_view code) { return *FindMode(code); }

}  // namespace Levels
