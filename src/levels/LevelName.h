// Level names: mode code, pack number, "_level-" and level number ("LP1_level-1",
// "RP2_level-17"). The same text names the level's scene, its file and its progress entry, so
// this pair of functions is the only place that writes or reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Levels {

struct LevelName {
    std::string mode;  // a code of GameModes.h: "LP" or "RP"
    int pack = 1;      // 1-based
    int level = 1;     // 1-based, within the pack

    friend bool operator==(const LevelName&, const LevelName&) = default;
};

// "LP1_level-1" for {"LP", 1, 1}.
std::string FormatLevelName(const LevelName& name);

// The parts of a level name: a known mode code, then pack and level as numbers from 1 to 999
// written without leading zeros, so that formatting the result gives `text` back. Nothing for
// any other text. Pack and level are not checked against the mode's sizes.
std::optional<LevelName> ParseLevelName(std::string_view text);

}  // namespace Levels
