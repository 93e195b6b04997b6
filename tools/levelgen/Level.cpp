/*
 * Builds level names: mode "A", pack 2, level 7 gives "A2_level-7".
 */
#include "Level.h"

namespace Levelgen {

std::string LevelName(const std::string& mode, int pack, int level) {
    return mode + std::to_string(pack) + "_level-" + std::to_string(level);
}

}  // namespace Levelgen
