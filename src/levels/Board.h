// The board of a level: a grid of cells, each empty or holding one tile, and the tiles
// themselves with stable ids. It applies moves and lists the legal ones; it knows no geometry
// beyond cells (LevelGeometry turns cells into world positions) and nothing of the engine.
#pragma once

#include "levels/Move.h"
#include "levels/Tile.h"

#include <optional>
#include <vector>

namespace Levels {

class Board {
public:
    // Most columns or rows a board may have. The board's world size is fixed, so cells shrink as
    // the grid grows: at 12 a cell is still about 70 px on the 1080 px wide reference canvas,
    // twice the side of the largest shipped board (6), and every per-cell pass of a frame stays
    // small. Level files with a larger mapSize are refused by the reader.
    static constexpr int MAX_SIDE = 12;

    // An empty board of `columns` x `rows` cells (each 1..MAX_SIDE).
    Board(int columns, int rows);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    int CellCount() const { return _columns * _rows; }
    // True when `cell` lies on the board.
    bool Contains(Cell cell) const;
    // Row-major index of an on-board cell (row * columns + column).
    int IndexOf(Cell cell) const;
    // The cell of a row-major index.
    Cell CellOf(int index) const;

    // Puts `tile` on the empty on-board `cell` and returns the id it gets (the next index).
    int AddTile(Cell cell, Tile tile);
    // The tile on `cell`, or nullptr when the cell is empty; valid until the next AddTile.
    const Tile* TileAt(Cell cell) const;
    Tile* TileAt(Cell cell);
    // Every tile, indexed by id; valid until the next AddTile.
    const std::vector<Tile>& Tiles() const { return _tiles; }
    Tile& TileById(int id);
    const Tile& TileById(int id) const;
    // The cell the tile `id` stands on now.
    Cell CellOfTile(int id) const;
    // The id of the (last) tile flagged as start or goal, or nothing; the game lets the last win.
    std::optional<int> StartTileId() const;
    std::optional<int> GoalTileId() const;

    // True when `move` can be played now: a slide of a non-fixed tile into an empty side
    // neighbour, or a turn of a rotatable tile.
    bool IsLegal(const Move& move) const;
    // Plays a legal move (asserts legality).
    void Apply(const Move& move);
    // Every legal move, slides before turns, each group in row-major order of the tile's cell.
    std::vector<Move> LegalMoves() const;

    // The set of end bits per cell (0 for an empty cell or a block), row-major.
    std::vector<uint8_t> EndMasks() const;

    friend bool operator==(const Board&, const Board&) = default;

private:
    int _columns;
    int _rows;
    std::vector<int> _cells;     // tile id per cell, -1 when empty
    std::vector<Tile> _tiles;    // by id
    std::vector<int> _tileCell;  // cell index per tile id
};

}  // namespace Levels
