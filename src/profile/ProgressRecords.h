// The rules by which progress entries are created, read and updated: the grids create missing
// entries lazily, a solved level raises its best stars (never lowers them), keeps the pack's star
// sum equal to the sum of its levels, and unlocks the next level, or completes the pack and
// unlocks the next one. Unlocks are written again on every solve, replays included.
#pragma once

#include <string_view>

namespace Engine {
class Preferences;
}

namespace ProgressRecords {

struct PackProgress {
    int unlocked = 0;
    int completed = 0;
    int stars = 0;
};

struct LevelProgress {
    int unlocked = 0;
    int stars = 0;
};

// Reads a pack's entries, creating them first when its unlocked entry is missing (pack index
// `packIndex` from 0: only the first starts unlocked).
PackProgress ReadOrCreatePack(Engine::Preferences& store, std::string_view mode, int packIndex);
// Reads a level's entries of `pack`, creating them when missing (only index 0 starts unlocked).
// Stars are read only for a level whose unlocked entry is exactly 1.
LevelProgress ReadOrCreateLevel(Engine::Preferences& store, std::string_view mode, int pack, int levelIndex);

// True when level `level` of `pack` has been solved: the level after it is unlocked, or, for the
// pack's last level (`maxLevels`), the pack is completed. Reads only; creates no entry.
bool IsLevelSolved(const Engine::Preferences& store, std::string_view mode, int pack, int level, int maxLevels);

// Records a solved level with `stars` stars; `maxLevels` and `maxPacks` are the mode's limits.
void RecordSolvedLevel(Engine::Preferences& store, std::string_view mode, int pack, int level, int stars,
                       int maxLevels, int maxPacks);

}  // namespace ProgressRecords
