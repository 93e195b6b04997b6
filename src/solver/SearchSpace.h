// The solver's packed view of a board: one byte per cell naming what stands there (empty, or a
// class of interchangeable tiles plus its rotation), the tables that say what a byte can do, and
// the walking distances between cells that mobile tiles can reach. Internal to the solver.
#pragma once

#include "levels/Board.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Levels {

using CellCode = uint8_t;

constexpr CellCode EMPTY_CODE = 0;
constexpr uint8_t NO_WAY = 255;  // an unreachable distance or an impossible number of turns

class SearchSpace {
public:
    // Builds the tables for `board`. Tiles with the same piece and flags (and the same rotation
    // when they cannot turn) share a class, so swapping two of them gives the same state; the
    // tiles in `trackedTiles` (star tiles) get a class of their own so the route can be checked
    // against them. A rotatable straight keeps its rotation modulo 180: 0 and 180 lay the same track.
    SearchSpace(const Board& board, std::span<const int> trackedTiles);

    int Columns() const { return _columns; }
    int CellCount() const { return _cellCount; }
    // The packed state of the board this space was built from.
    const std::vector<CellCode>& InitialState() const { return _initial; }

    uint8_t Ends(CellCode code) const { return _codes[code].ends; }
    bool CanSlide(CellCode code) const { return _codes[code].canSlide; }
    // True when a turn changes the track (rotatable and not a block).
    bool CanTurn(CellCode code) const { return _codes[code].canTurn; }
    CellCode Turned(CellCode code) const { return _codes[code].turned; }
    // Quarter turns clockwise until the ends are exactly `mask`, or NO_WAY.
    uint8_t TurnsTo(CellCode code, uint8_t mask) const { return _codes[code].turnsTo[mask]; }
    // The tracked tile id a code stands for, or -1.
    int TrackedTile(CellCode code) const { return _codes[code].trackedTile; }

    // True when the cell never holds a fixed tile, so mobile tiles may pass through it.
    bool IsOpen(int cell) const { return _open[static_cast<size_t>(cell)]; }
    // Fewest slides for a mobile tile from cell `a` to cell `b` through open cells, or NO_WAY.
    uint8_t Distance(int a, int b) const { return _distance[static_cast<size_t>(a * _cellCount + b)]; }
    // Distance() from cell `a` to every cell, row-major.
    const uint8_t* DistancesFrom(int a) const { return &_distance[static_cast<size_t>(a * _cellCount)]; }
    // Row-major index of the side neighbour of `cell` towards `d`, or -1 off the board.
    int NeighbourIndex(int cell, Direction d) const { return _neighbours[static_cast<size_t>(cell * 4 + static_cast<int>(d))]; }

    // Cells of the start and goal tiles, or -1; both are fixed and never move when HasFixedEnds().
    int StartCell() const { return _startCell; }
    int GoalCell() const { return _goalCell; }
    bool HasFixedEnds() const { return _fixedEnds; }

private:
    struct CodeInfo {
        uint8_t ends = 0;
        bool canSlide = false;
        bool canTurn = false;
        CellCode turned = EMPTY_CODE;
        int trackedTile = -1;
        std::array<uint8_t, 16> turnsTo{};
    };

    void BuildCodes(const Board& board, std::span<const int> trackedTiles);
    void BuildDistances();

    int _columns;
    int _rows;
    int _cellCount;
    std::vector<CodeInfo> _codes;  // indexed by CellCode
    std::vector<CellCode> _initial;
    std::vector<bool> _open;
    std::vector<uint8_t> _distance;
    std::vector<int> _neighbours;
    int _startCell = -1;
    int _goalCell = -1;
    bool _fixedEnds = false;
};

}  // namespace Levels
