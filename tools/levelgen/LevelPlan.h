// What the generator is asked to make for one level: its name and seed, the board size, the
// range its minimal move count must fall in, and the mix of pieces (route length, empty cells,
// blocks, decoys, fixed and rotatable tiles) that sets how the puzzle plays.
#pragma once

#include "levels/GameModes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Levels {

struct LevelPlan {
    std::string name;            // "LP1_level-1"
    std::string mode = STANDARD_MODE;  // "LP" slides, "RP" turns
    int pack = 1;
    int level = 1;
    uint64_t seed = 0;
    int columns = 4;
    int rows = 4;
    int minMoves = 1;            // the minimal solution must lie in minMoves..maxMoves
    int maxMoves = 1;
    int routeMin = 3;            // tiles between start and goal on the laid track (at least 3)
    int routeMax = 6;
    int empties = 2;             // empty cells
    int blocks = 1;              // solid fixed blocks
    std::optional<int> decoys;   // decoy pieces left at most once the level is made, their cells emptied (none: all stay)
    int fixedTrackPercent = 30;  // chance that a track tile (route or decoy) is fixed
    int rotatablePercent = 0;    // chance that a track tile is rotatable
    bool mixesSlides = false;    // rotation levels: one track tile may also slide, and a slide must be needed
    int scrambleMoves = 4;       // random legal moves from the solved board before the first check
    size_t stateBudget = 50'000;   // a board whose proof needs more solver states is rejected
};

}  // namespace Levels
