// The level generator: from a LevelPlan and its seed, lays a track from start to goal, fills
// the other cells with decoy pieces, blocks and empty cells, scrambles the board by legal moves
// and keeps it only when the solver proves a minimal solution within the wanted range. Then it
// puts three stars on middle tiles of that solution's route and the hint pieces along it; a
// plan with a decoy limit then has the decoys the solution does not need taken away.
// The same plan always gives the same level.
#pragma once

#include "levels/Level.h"
#include "LevelPlan.h"

#include <optional>
#include <string>

namespace Levels {

struct GenerationResult {
    std::optional<Level> level;  // set on success
    std::string error;           // why no board met the plan, naming the level
    int attempts = 0;            // boards laid before one was kept
    size_t solverStates = 0;     // states the solver stored to prove the kept board
};

// Generates the level `plan` describes, or explains why it could not within its attempts.
GenerationResult GenerateLevel(const LevelPlan& plan);

}  // namespace Levels
