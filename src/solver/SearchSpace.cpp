/*
 * Compiles a board into lookup tables so that a search can work on one byte per cell. The
 * constructor fills the neighbour table, then BuildCodes sorts the tiles into classes and closes
 * the cells of fixed tiles, then BuildDistances measures paths through the open cells. That order
 * matters, as the last step reads both the neighbours and the open flags.
 */
#include "solver/SearchSpace.h"

#include <algorithm>
#include <cassert>
#include <deque>

namespace Levels {
namespace {

// What makes two tiles interchangeable for the search.
struct ClassKey {
    PieceKind piece;
    bool isStartTile, isGoalTile, isFixed, isSolid, isRotatable;
    int rotation;     // only for tiles that cannot turn
    int trackedTile;  // -1 unless the tile must be recognised on the route

    friend bool operator==(const ClassKey&, const ClassKey&) = default;
};

// The rotation of a rotatable tile is left out because its code carries it; a tracked tile's id
// sets its key apart from the others.
ClassKey KeyOf(const Tile& tile, bool tracked) {
    return {tile.piece, tile.isStartTile, tile.isGoalTile, tile.isFixed, tile.isSolid, tile.isRotatable,
            tile.isRotatable ? 0 : tile.rotation, tracked ? tile.id : -1};
}

// Rotations a class tells apart: 4 in general, 2 for a rotatable straight, 1 when it cannot turn.
int RotationStates(const ClassKey& key) {
    if (!key.isRotatable) return 1;
    return key.piece == PieceKind::Straight ? 2 : 4;
}

}  // namespace

SearchSpace::SearchSpace(const Board& board, std::span<const int> trackedTiles)
    : _columns(board.Columns()), _rows(board.Rows()), _cellCount(board.CellCount()) {
    _neighbours.resize(static_cast<size_t>(_cellCount * 4));
    for (int cell = 0; cell < _cellCount; ++cell) {
        for (Direction d : ALL_DIRECTIONS) {
            const Cell next = Neighbour(board.CellOf(cell), d);
            _neighbours[static_cast<size_t>(cell * 4 + static_cast<int>(d))] = board.Contains(next) ? board.IndexOf(next) : -1;
        }
    }
    BuildCodes(board, trackedTiles);
    BuildDistances();
}

void SearchSpace::BuildCodes(const Board& board, std::span<const int> trackedTiles) {
    std::vector<ClassKey> classes;
    _codes.assign(1, CodeInfo{});
    // The array starts as zeros, which would mean that an empty cell fits every mask after no
    // turns.
    _codes[EMPTY_CODE].turnsTo.fill(NO_WAY);
    _initial.assign(static_cast<size_t>(_cellCount), EMPTY_CODE);
    _open.assign(static_cast<size_t>(_cellCount), true);

    for (const Tile& tile : board.Tiles()) {
        const bool tracked = std::find(trackedTiles.begin(), trackedTiles.end(), tile.id) != trackedTiles.end();
        const ClassKey key = KeyOf(tile, tracked);
        auto found = std::find(classes.begin(), classes.end(), key);
        if (found == classes.end()) {
            classes.push_back(key);
            found = classes.end() - 1;
        }
        const int classIndex = static_cast<int>(found - classes.begin());
        // A straight at 270 degrees gives 3 % 2 = 1, the same index as at 90.
        const int rotationIndex = key.isRotatable ? (tile.rotation / 90) % RotationStates(key) : 0;
        const int cell = board.IndexOf(board.CellOfTile(tile.id));
        // Each class takes four codes after the empty one, so a byte has room for 63 classes, the
        // last ending at 252. Class 2 at rotation index 3 becomes code 12.
        assert(1 + classIndex * 4 + 3 < 256);
        _initial[static_cast<size_t>(cell)] = static_cast<CellCode>(1 + classIndex * 4 + rotationIndex);
        if (tile.isFixed) _open[static_cast<size_t>(cell)] = false;
        if (tile.isStartTile) _startCell = cell;
        if (tile.isGoalTile) _goalCell = cell;
    }
    // A cell of -1 means that no tile carried the flag, so it must be ruled out before indexing.
    const auto isFixedAt = [&](int cell) { return cell >= 0 && !_open[static_cast<size_t>(cell)]; };
    _fixedEnds = isFixedAt(_startCell) && isFixedAt(_goalCell);

    _codes.resize(1 + classes.size() * 4);
    for (size_t classIndex = 0; classIndex < classes.size(); ++classIndex) {
        const ClassKey& key = classes[classIndex];
        const int states = RotationStates(key);
        // All four slots are filled even for a class with fewer states; the spare ones repeat the
        // used ones.
        for (int r = 0; r < 4; ++r) {
            CodeInfo& info = _codes[1 + classIndex * 4 + static_cast<size_t>(r)];
            const int rotation = key.isRotatable ? (r % states) * 90 : key.rotation;
            info.ends = EndMask(key.piece, rotation);
            info.canSlide = !key.isFixed;
            info.canTurn = key.isRotatable && key.piece != PieceKind::Block;
            // A turn steps the index down by one, from 0 to 3 with four states or to 1 with two;
            // adding states - 1 avoids a negative remainder. The direction must agree with
            // TurnedClockwise, by which turnsTo is counted.
            const int turnedIndex = key.isRotatable ? (r % states + states - 1) % states : r % states;
            info.turned = static_cast<CellCode>(1 + classIndex * 4 + static_cast<size_t>(turnedIndex));
            info.trackedTile = key.trackedTile;
            info.turnsTo.fill(NO_WAY);
            int turning = rotation;
            // A tile that cannot turn gets just its present mask, at 0 turns.
            const int maxTurns = info.canTurn ? states : 1;
            for (int turns = 0; turns < maxTurns; ++turns) {
                uint8_t& slot = info.turnsTo[EndMask(key.piece, turning)];
                // If two rotations give the same mask, the smaller number of turns stays.
                slot = std::min<uint8_t>(slot, static_cast<uint8_t>(turns));
                turning = TurnedClockwise(turning);
            }
        }
    }
}

// Breadth-first search from each open cell. Other mobile tiles do not block the way here, so a
// distance may be lower than the slides really needed but not higher, which LowerBound relies on.
void SearchSpace::BuildDistances() {
    _distance.assign(static_cast<size_t>(_cellCount * _cellCount), NO_WAY);
    for (int from = 0; from < _cellCount; ++from) {
        if (!_open[static_cast<size_t>(from)]) continue;
        std::deque<int> queue{from};
        _distance[static_cast<size_t>(from * _cellCount + from)] = 0;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const uint8_t next = static_cast<uint8_t>(_distance[static_cast<size_t>(from * _cellCount + cell)] + 1);
            for (Direction d : ALL_DIRECTIONS) {
                const int neighbour = NeighbourIndex(cell, d);
                if (neighbour < 0 || !_open[static_cast<size_t>(neighbour)]) continue;
                uint8_t& slot = _distance[static_cast<size_t>(from * _cellCount + neighbour)];
                // In breadth-first order the first visit is the shortest, so a filled slot is
                // final.
                if (slot != NO_WAY) continue;
                slot = next;
                queue.push_back(neighbour);
            }
        }
    }
}

}  // namespace Levels
