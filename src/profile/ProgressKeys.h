// The names of the progress entries in the preferences store. Both forms are part of the stored
// format and must not change: a pack key is mode + "_level_pack_" + pack (LP_level_pack_2), a
// level key is mode + pack + "_level-" + level (LP2_level-17), which is also the level's scene
// name. "completed" and "stars" are appended without a separator.
#pragma once

#include <string>
#include <string_view>

namespace ProgressKeys {

std::string PackKey(std::string_view mode, int pack);
std::string PackCompletedKey(std::string_view mode, int pack);
std::string PackStarsKey(std::string_view mode, int pack);
std::string LevelKey(std::string_view mode, int pack, int level);
std::string LevelStarsKey(std::string_view mode, int pack, int level);

}  // namespace ProgressKeys
