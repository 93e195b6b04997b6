// An admissible estimate of the moves still needed to complete the track, for the solver's A*.
// Every route cell needs a tile with the right ends; each move is charged to the cell its tile
// ends in, so a cell costs at least the slides and turns of the cheapest tile that could end
// there. The cheapest start-to-goal chain of such cell costs (cells may even repeat, which only
// lowers it) never exceeds the true number of moves. Internal to the solver.
#pragma once

#include "solver/SearchSpace.h"

#include <array>
#include <vector>

namespace Levels {

class LowerBound {
public:
    explicit LowerBound(const SearchSpace& space);

    // A lower bound on the moves that complete the track from `state`, or NO_WAY when no
    // sequence of moves can (some route cell can never get a fitting tile). Bounds above
    // `cap` are reported as NO_WAY. 0 for boards whose start or goal tile can move.
    uint8_t Estimate(const CellCode* state, int cap);

private:
    void ComputeCellCosts(const CellCode* state);
    uint8_t CheapestChain(int cap);

    static constexpr std::array<uint8_t, 6> TWO_END_MASKS = {0b0101, 0b1010, 0b0011, 0b0110, 0b1100, 0b1001};

    const SearchSpace& _space;
    std::array<std::vector<uint8_t>, 16> _cellCost;  // per two-end mask, per cell
    std::vector<std::vector<uint8_t>> _nearest;      // per code slot, per cell: slides from the nearest tile
    std::array<int16_t, 256> _codeSlot{};            // code -> slot in _nearest, -1 when absent
    std::array<CellCode, 256> _slotCode{};
    std::vector<uint8_t> _chainCost;                 // per (cell, entry side)
    std::vector<std::vector<int>> _buckets;          // chain nodes by cost
    CellCode _startCode = EMPTY_CODE;
    CellCode _goalCode = EMPTY_CODE;
};

}  // namespace Levels
