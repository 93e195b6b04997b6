/*
 * Computes a lower bound on the moves left in two stages. ComputeCellCosts works out the cheapest
 * way to get each pair of ends into each cell, and CheapestChain then finds the cheapest route of
 * such cells from start to goal. The second stage reads the _cellCost, _startCode and _goalCode
 * left by the first, so the order in Estimate is fixed. The working vectors are members refilled
 * by each call, so one object serves one call at a time.
 */
#include "solver/LowerBound.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int MAX_CAP = 250;

// Reversible numbering: cell 7 entered from side 2 is node 30, and 30 / 4 and 30 % 4 give both
// back.
int NodeOf(int cell, Direction enteredFrom) { return cell * 4 + static_cast<int>(enteredFrom); }

}  // namespace

LowerBound::LowerBound(const SearchSpace& space)
    : _space(space),
      _nearest(static_cast<size_t>(space.CellCount()), std::vector<uint8_t>(static_cast<size_t>(space.CellCount()))),
      _chainCost(static_cast<size_t>(space.CellCount() * 4 + 1)),
      _buckets(MAX_CAP + 2) {
    // Only the six two-end masks get storage; the other _cellCost entries stay empty and must not
    // be indexed.
    for (uint8_t mask : TWO_END_MASKS) _cellCost[mask].resize(static_cast<size_t>(space.CellCount()));
}

uint8_t LowerBound::Estimate(const CellCode* state, int cap) {
    // Zero cannot overestimate, and leaving here also keeps a start or goal cell of -1 out of the
    // indexing below.
    if (!_space.HasFixedEnds()) return 0;
    ComputeCellCosts(state);
    return CheapestChain(std::min(cap, MAX_CAP));
}

void LowerBound::ComputeCellCosts(const CellCode* state) {
    const int cells = _space.CellCount();
    // A fixed tile can only be turned in place; nothing else ever reaches its cell.
    for (uint8_t mask : TWO_END_MASKS) {
        std::vector<uint8_t>& cost = _cellCost[mask];
        for (int cell = 0; cell < cells; ++cell) cost[static_cast<size_t>(cell)] = _space.IsOpen(cell) ? NO_WAY : _space.TurnsTo(state[cell], mask);
    }
    // Every mobile tile could end in any open cell it can reach, after its slides and turns.
    // Tiles of one code fit the same ends after the same turns, so first take, per code, the
    // distance from its nearest tile to every cell.
    _codeSlot.fill(-1);
    size_t codes = 0;
    for (int from = 0; from < cells; ++from) {
        const CellCode code = state[from];
        if (code == EMPTY_CODE || !_space.CanSlide(code)) continue;
        if (_codeSlot[code] < 0) {
            _codeSlot[code] = static_cast<int16_t>(codes);
            _slotCode[codes] = code;
            // Rows are reused between calls, so a row is reset when a code first claims it.
            std::fill(_nearest[codes].begin(), _nearest[codes].end(), NO_WAY);
            ++codes;
        }
        uint8_t* nearest = _nearest[static_cast<size_t>(_codeSlot[code])].data();
        const uint8_t* distance = _space.DistancesFrom(from);
        for (int cell = 0; cell < cells; ++cell) nearest[cell] = std::min(nearest[cell], distance[cell]);
    }
    for (size_t slot = 0; slot < codes; ++slot) {
        const uint8_t* nearest = _nearest[slot].data();
        for (uint8_t mask : TWO_END_MASKS) {
            const int turns = _space.TurnsTo(_slotCode[slot], mask);
            if (turns == NO_WAY) continue;
            uint8_t* cost = _cellCost[mask].data();
            for (int cell = 0; cell < cells; ++cell) {
                // Adding as int and clamping keeps an unreachable cell unreachable: 255 + 2
                // becomes 255, where a byte would wrap to 1.
                cost[cell] = static_cast<uint8_t>(std::min<int>(cost[cell], std::min<int>(NO_WAY, nearest[cell] + turns)));
            }
        }
    }
    _startCode = state[_space.StartCell()];
    _goalCode = state[_space.GoalCell()];
}

uint8_t LowerBound::CheapestChain(int cap) {
    // Dijkstra over (cell, side entered from) with small integer costs: a bucket queue.
    const int goalNode = _space.CellCount() * 4;
    std::fill(_chainCost.begin(), _chainCost.end(), NO_WAY);
    const auto relax = [&](int node, int cost) {
        // The cap test also guards the bucket index and the byte cast below.
        if (cost > cap || cost >= _chainCost[static_cast<size_t>(node)]) return;
        _chainCost[static_cast<size_t>(node)] = static_cast<uint8_t>(cost);
        _buckets[static_cast<size_t>(cost)].push_back(node);
    };
    const int start = _space.StartCell();
    for (Direction d : ALL_DIRECTIONS) {
        const uint8_t turns = _space.TurnsTo(_startCode, Bit(d));
        const int next = _space.NeighbourIndex(start, d);
        if (turns != NO_WAY && next >= 0) relax(NodeOf(next, Opposite(d)), turns);
    }
    uint8_t found = NO_WAY;
    for (int cost = 0; cost <= cap && found == NO_WAY; ++cost) {
        // A step of cost 0 appends to the bucket being read, so the size is read anew and entries
        // are fetched by index; an iterator could dangle.
        for (size_t i = 0; i < _buckets[static_cast<size_t>(cost)].size(); ++i) {
            const int node = _buckets[static_cast<size_t>(cost)][i];
            // A node lowered from 5 to 3 still sits in bucket 5; this skips that leftover.
            if (_chainCost[static_cast<size_t>(node)] != cost) continue;
            if (node == goalNode) {
                found = static_cast<uint8_t>(cost);
                break;
            }
            const int cell = node / 4;
            const Direction enteredFrom = static_cast<Direction>(node % 4);
            if (cell == start) continue;
            if (cell == _space.GoalCell()) {
                const uint8_t turns = _space.TurnsTo(_goalCode, Bit(enteredFrom));
                // The goal's turns go through an extra node so that they compete in order:
                // arriving at 3 with 2 turns loses to arriving at 4 with none.
                if (turns != NO_WAY) relax(goalNode, cost + turns);
                continue;
            }
            for (Direction exit : ALL_DIRECTIONS) {
                if (exit == enteredFrom) continue;
                const uint8_t step = _cellCost[Bit(enteredFrom) | Bit(exit)][static_cast<size_t>(cell)];
                const int next = _space.NeighbourIndex(cell, exit);
                if (step != NO_WAY && next >= 0) relax(NodeOf(next, Opposite(exit)), cost + step);
            }
        }
    }
    // Stopping at the goal leaves entries in later buckets, which would otherwise leak into the
    // next call.
    for (int cost = 0; cost <= cap; ++cost) _buckets[static_cast<size_t>(cost)].clear();
    return found;
}

}  // namespace Levels
