// One level as the game loads it: its name and place (mode, pack, number), the seed it was
// generated from, its minimal move count, the starting board (stars ride on tiles) and the
// hint pieces along the solved track from start to goal.
#pragma once

#include "levels/Board.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Levels {

// One piece of the hint track: what the tile on `cell` looks like once the level is solved.
struct HintPiece {
    Cell cell;
    PieceKind piece = PieceKind::Straight;
    int rotation = 0;  // degrees, 0/90/180/270

    friend bool operator==(const HintPiece&, const HintPiece&) = default;
};

struct Level {
    std::string name;           // FormatLevelName of mode, pack and level: "LP1_level-1"
    std::string mode;           // a mode code of GameModes.h: "LP" (slides) or "RP" (turns)
    int pack = 1;
    int level = 1;
    uint64_t seed = 0;
    int minimalMoves = 0;
    std::string cameraColor = "#1B2233";
    Board board{1, 1};
    std::vector<HintPiece> hints;

    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Levels
