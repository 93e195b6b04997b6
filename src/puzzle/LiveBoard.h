// Reads the board of the level scene that is running into the level model's board: the
// grid size from the Board component, and every tile's cell (from its world position), piece,
// rotation, flags and star. Also maps cells back to world positions for the bot's pointer, and
// finds the minimal solution the bot plays and the teaching hand shows the first move of.
#pragma once

#include "levels/Board.h"
#include "platform/base/Math.h"
#include "solver/Solver.h"

#include <optional>
#include <string>

struct LiveBoard {
    Levels::Board board{1, 1};
    std::vector<int> starTiles;  // ids of tiles that carry a star
    Engine::Vec2 origin;         // world position of "Tiles"
    float pitch = 1.0f;          // distance between cell centres

    Engine::Vec2 CellCentre(Levels::Cell cell) const;
};

// The live board, or nothing with the reason when the scene holds no readable level.
std::optional<LiveBoard> ReadLiveBoard(std::string& reason);

// A minimal solution of the live board that collects every star, or any minimal solution when
// none does.
Levels::Solution SolveForStars(const LiveBoard& live);
