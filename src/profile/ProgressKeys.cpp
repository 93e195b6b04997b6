/*
 * Joins mode, pack and level into preference keys; the completed and stars keys extend the pack or
 * level key, so mode LP and pack 2 give LP_level_pack_2completed.
 */
#include "profile/ProgressKeys.h"

#include "levels/LevelName.h"

namespace ProgressKeys {

std::string PackKey(std::string_view mode, int pack) { return std::string(mode) + "_level_pack_" + std::to_string(pack); }

std::string PackCompletedKey(std::string_view mode, int pack) { return PackKey(mode, pack) + "completed"; }

std::string PackStarsKey(std::string_view mode, int pack) { return PackKey(mode, pack) + "stars"; }

// Uses the level-name formatter, so key and scene name stay the same.
std::string LevelKey(std::string_view mode, int pack, int level) {
    return Levels::FormatLevelName({std::string(mode), pack, level});
}

std::string LevelStarsKey(std::string_view mode, int pack, int level) { return LevelKey(mode, pack, level) + "stars"; }

}  // namespace ProgressKeys
