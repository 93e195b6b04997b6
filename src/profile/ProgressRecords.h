// The rules by which progress entries are created, read and updated: the grids create the
// entries that are missing, never touching one that exists; a solved level raises its best stars
// (never lowers them, at most three), keeps the pack's star sum equal to the sum of its levels,
// and unlocks the next level, or completes the pack and unlocks the next one. Unlocks are written
// again on every solve, replays included.
#pragma once

#include "platform/base/Event.h"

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

// Reads a pack's entries. A pack whose unlocked entry is missing gets it (pack index `packIndex`
// from 0: only the first starts unlocked), and its completed and stars entries when they are
// missing too (at 0); an entry that exists is never rewritten.
PackProgress ReadOrCreatePack(Engine::Preferences& store, std::string_view mode, int packIndex);
// Reads a level's entries of `pack`. A level whose unlocked entry is missing gets it (only index
// 0 starts unlocked), and its stars entry when that is missing too (at 0); an entry that exists
// is never rewritten. Stars are read only for a level whose unlocked entry is exactly 1.
LevelProgress ReadOrCreateLevel(Engine::Preferences& store, std::string_view mode, int pack, int levelIndex);

// True when level `level` of `pack` has been solved: the level after it is unlocked, or, for the
// pack's last level (`maxLevels`), the pack is completed. Reads only; creates no entry.
bool IsLevelSolved(const Engine::Preferences& store, std::string_view mode, int pack, int level, int maxLevels);

// Raised by RecordSolvedLevel once the level's entries are written, with its mode, pack and level
// (the mode text is valid during the call).
inline Engine::Event<std::string_view, int, int> OnLevelRecorded;

// Records a solved level with `stars` stars (more than three count as three); `maxLevels` and
// `maxPacks` are the mode's limits. Raises OnLevelRecorded.
void RecordSolvedLevel(Engine::Preferences& store, std::string_view mode, int pack, int level, int stars,
                       int maxLevels, int maxPacks);

}  // namespace ProgressRecords
