// Where a level's board sits in the world, as the game's loader expects it: every board is
// gridSize (4 x 4) world units wide, the cell pitch is gridSize.x / columns + 0.06, cell centres
// lie at (p (i + 0.5), -p (j + 0.5)) from the "Tiles" origin, and one camera size fits them all.
#pragma once

#include "levels/Direction.h"

#include <array>

namespace Levels {

class LevelGeometry {
public:
    static constexpr double GRID_SIZE = 4.0;         // world width and height of every board
    static constexpr int PIXELS_TO_UNITS = 100;
    static constexpr double CELL_GAP = 0.06;         // the game's gap between cells
    static constexpr double CAMERA_SIZE = 4.6;       // the same for every level: the game captures it once
    static constexpr double CAMERA_SHIFT = 0.12;     // the game moves the camera by (+0.12, -0.12) at load
    static constexpr double CAMERA_Z = -10.0;
    static constexpr double BOARD_CENTRE_Y = 0.5;    // boards sit slightly above the screen centre

    LevelGeometry(int columns, int rows);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }

    // Distance between neighbouring cell centres, world units.
    double Pitch() const { return _pitch; }
    // The side of one tile, world units: the pitch without the gap between cells.
    double TileSide() const { return GRID_SIZE / _columns; }
    // The authored tile size in pixels (pitch times pixels per unit, rounded to 3 decimals as
    // in the level file), so world tile size = pitch.
    double TileSizePixels() const;
    // Local centre of `cell` in the "Tiles" space, world units.
    std::array<double, 2> CellCentre(Cell cell) const;
    // World position of the "Tiles" origin (its top-left corner): centred on x = 0, and with
    // its y chosen so that 2 y / pitch is a whole number. The game finds a row by
    // floor((worldY + originY) / pitch), which adds the origin's y twice; with this choice every
    // cell centre lands in the middle of a row interval, never near a floor boundary.
    std::array<double, 2> TilesOrigin() const { return _origin; }
    // The authored camera position: 0.12 left of and 0.12 above the board centre, since the
    // game shifts it by (+0.12, -0.12) when the level loads.
    std::array<double, 3> CameraPosition() const;
    // The track end towards `side` in a tile's own unrotated frame: edge midpoints of a tile of
    // side gridSize.x / columns.
    std::array<double, 2> ConnectionPoint(Direction side) const;

private:
    int _columns;
    int _rows;
    double _pitch;
    std::array<double, 2> _origin;
};

// `value` rounded to 3 decimals, with -0 written as 0; every number in a level file goes through it.
double RoundTo3(double value);

}  // namespace Levels
