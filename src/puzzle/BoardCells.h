// The laid-out board of a level: where its cells lie in the world and which tile holds each cell.
// A tile's cell is known from the moment the board is laid, even while the tile is still growing
// in and its collider is too small to be found by a touch, so moves ask here whether a cell is free.
#pragma once

#include "platform/base/Math.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

struct BoardCell {
    int column = 0;
    int row = 0;  // counted downwards from the top row
    bool operator==(const BoardCell&) const = default;
};

class BoardCells {
public:
    // Gap between neighbouring tiles, world units; the pitch is one tile's side plus this gap.
    static constexpr float TILE_GAP = 0.06f;
    // How far (per axis) an authored tile may lie from a cell centre to be snapped onto it: 0.6
    // world units, less where the cells are too close for that, so a tile never lies within reach
    // of two cells. World units.
    static float SnapTolerance(float pitch);

    BoardCells() = default;
    // `origin` is the world position of the top left corner, `pitch` the distance between cell
    // centres (world units).
    BoardCells(int columns, int rows, Engine::Vec2 origin, float pitch);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    float Pitch() const { return _pitch; }
    // World centre of a cell.
    Engine::Vec2 Centre(BoardCell cell) const;
    // The cell whose square contains a world point; nothing outside the board.
    std::optional<BoardCell> CellAt(Engine::Vec2 world) const;

    // Records every tile in the cell its position lies in (tiles outside the board are left out).
    void Fill(const std::vector<Engine::Ref<Engine::GameObject>>& tiles);
    // The tile holding a cell, or null when the cell is free (or lies outside the board).
    Engine::GameObject* Occupant(BoardCell cell) const;
    // A tile moved from one cell to another (the target cell must be free).
    void Move(BoardCell from, BoardCell to);

private:
    bool Contains(BoardCell cell) const;
    size_t Index(BoardCell cell) const;

    int _columns = 0;
    int _rows = 0;
    Engine::Vec2 _origin;
    float _pitch = 1.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _occupants;
};
