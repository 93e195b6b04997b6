// The solver: the fewest moves (slides of non-fixed tiles into a free side neighbour, quarter
// turns clockwise of rotatable tiles) after which the walk of PathJudge completes. Optionally the
// completed route must pass over given tiles (the star tiles), which the bot uses to collect
// every star. A* over packed states with an admissible bound (LowerBound), so the answer is minimal.
#pragma once

#include "levels/Board.h"

#include <cstddef>
#include <vector>

namespace Levels {

struct SolverLimits {
    int maxDepth = 60;               // longest solution looked for, in moves
    size_t maxStates = 1'500'000;    // distinct boards kept in memory (about 50 bytes each)
};

struct SolveRequest {
    std::vector<int> routeTiles;  // tile ids the final route must pass over; empty: any route
    SolverLimits limits;
};

enum class SolveStatus : uint8_t { Solved, NoSolutionWithinBounds };

struct Solution {
    SolveStatus status = SolveStatus::NoSolutionWithinBounds;
    std::vector<Move> moves;   // in playing order; empty when the board is already solved
    std::vector<Cell> route;   // the completed walk after the moves, start first, goal last
    size_t statesSeen = 0;     // distinct boards the search stored (a measure of its work)

    bool IsSolved() const { return status == SolveStatus::Solved; }
};

// Finds a minimal solution for `board`, or reports NoSolutionWithinBounds when none exists
// within the limits (including boards that cannot be solved at all).
Solution Solve(const Board& board, const SolveRequest& request = {});

}  // namespace Levels
