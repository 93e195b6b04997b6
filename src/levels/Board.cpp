/*
 * Records which tile stands where in two lookups that mirror each other, from cell to tile id and
 * from tile id to cell. A tile's id is its index in the tile list, so it stays the same while the
 * tile moves. Adding a tile and sliding one must update both lookups together, or later queries
 * disagree. One legality test decides what may be played: the move list filters its candidates
 * through it, and playing a move asserts it.
 */
#include "levels/Board.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace Levels {

// A side out of range is a caller's mistake (the level reader refuses such files); it asserts, and
// a release build keeps the board within range so no cell count can overflow.
Board::Board(int columns, int rows)
    : _columns(std::clamp(columns, 1, MAX_SIDE)), _rows(std::clamp(rows, 1, MAX_SIDE)),
      _cells(static_cast<size_t>(_columns * _rows), -1) {
    assert(columns == _columns && rows == _rows);
}

bool Board::Contains(Cell cell) const {
    return cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _rows;
}

int Board::IndexOf(Cell cell) const {
    assert(Contains(cell));
    return cell.row * _columns + cell.column;
}

// Inverse of IndexOf: with 5 columns, index 7 is column 2, row 1.
Cell Board::CellOf(int index) const { return {index % _columns, index / _columns}; }

int Board::AddTile(Cell cell, Tile tile) {
    assert(Contains(cell) && _cells[static_cast<size_t>(IndexOf(cell))] < 0);
    // Any id the caller set is overwritten. It must be taken before the push_back below, while the
    // list's size is still the new tile's index.
    tile.id = static_cast<int>(_tiles.size());
    _cells[static_cast<size_t>(IndexOf(cell))] = tile.id;
    _tiles.push_back(tile);
    _tileCell.push_back(IndexOf(cell));
    return tile.id;
}

const Tile* Board::TileAt(Cell cell) const {
    if (!Contains(cell)) return nullptr;
    const int id = _cells[static_cast<size_t>(IndexOf(cell))];
    return id < 0 ? nullptr : &_tiles[static_cast<size_t>(id)];
}

Tile* Board::TileAt(Cell cell) { return const_cast<Tile*>(static_cast<const Board*>(this)->TileAt(cell)); }

// at() throws std::out_of_range for an unknown id; a negative one becomes a huge size_t and throws
// too.
Tile& Board::TileById(int id) { return _tiles.at(static_cast<size_t>(id)); }

const Tile& Board::TileById(int id) const { return _tiles.at(static_cast<size_t>(id)); }

Cell Board::CellOfTile(int id) const { return CellOf(_tileCell.at(static_cast<size_t>(id))); }

std::optional<int> Board::StartTileId() const {
    std::optional<int> found;
    for (const Tile& tile : _tiles) {
        if (tile.isStartTile) found = tile.id;
    }
    return found;
}

std::optional<int> Board::GoalTileId() const {
    std::optional<int> found;
    for (const Tile& tile : _tiles) {
        if (tile.isGoalTile) found = tile.id;
    }
    return found;
}

bool Board::IsLegal(const Move& move) const {
    const Tile* tile = TileAt(move.from);
    if (tile == nullptr) return false;
    if (move.kind == MoveKind::Turn) return tile->isRotatable && move.to == move.from;
    // isFixed stops slides but not turns. The target must be on the board and empty, which also
    // rules out a slide onto its own cell.
    if (tile->isFixed || !Contains(move.to) || TileAt(move.to) != nullptr) return false;
    // Summing both offsets rules out diagonals and jumps: (1,1) to (2,2) gives 2.
    const int distance = std::abs(move.to.column - move.from.column) + std::abs(move.to.row - move.from.row);
    return distance == 1;
}

void Board::Apply(const Move& move) {
    assert(IsLegal(move));
    const int id = _cells[static_cast<size_t>(IndexOf(move.from))];
    if (move.kind == MoveKind::Turn) {
        Tile& tile = _tiles[static_cast<size_t>(id)];
        tile.rotation = TurnedClockwise(tile.rotation);
        return;
    }
    _cells[static_cast<size_t>(IndexOf(move.from))] = -1;
    _cells[static_cast<size_t>(IndexOf(move.to))] = id;
    _tileCell[static_cast<size_t>(id)] = IndexOf(move.to);
}

std::vector<Move> Board::LegalMoves() const {
    std::vector<Move> moves;
    for (int index = 0; index < CellCount(); ++index) {
        const Cell from = CellOf(index);
        for (Direction d : ALL_DIRECTIONS) {
            // Neighbours beyond the edge are proposed as well; IsLegal drops them, along with
            // moves from empty cells.
            const Move slide = Move::Slide(from, Neighbour(from, d));
            if (IsLegal(slide)) moves.push_back(slide);
        }
    }
    for (int index = 0; index < CellCount(); ++index) {
        const Move turn = Move::Turn(CellOf(index));
        if (IsLegal(turn)) moves.push_back(turn);
    }
    return moves;
}

std::vector<uint8_t> Board::EndMasks() const {
    std::vector<uint8_t> masks(static_cast<size_t>(CellCount()), 0);
    for (const Tile& tile : _tiles) masks[static_cast<size_t>(_tileCell[static_cast<size_t>(tile.id)])] = tile.Ends();
    return masks;
}

}  // namespace Levels
