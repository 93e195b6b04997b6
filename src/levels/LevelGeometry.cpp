/*
 * Turns a column and row count into the world-space numbers of a board. The constructor fixes the
 * pitch and the snapped origin once, and the const methods derive everything else from them. The
 * pitch depends on the column count alone, so extra rows make the board taller, not its cells
 * smaller.
 */
#include "levels/LevelGeometry.h"

#include <cassert>
#include <cmath>

namespace Levels {

// A tiny negative such as -0.0001 rounds to -0.0, which compares equal to 0.0 and is replaced by
// it.
double RoundTo3(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

LevelGeometry::LevelGeometry(int columns, int rows)
    : _columns(columns), _rows(rows), _pitch(GRID_SIZE / columns + CELL_GAP) {
    assert(columns >= 1 && rows >= 1);
    const double width = _pitch * columns;
    const double height = _pitch * rows;
    const double wantedTop = BOARD_CENTRE_Y + height * 0.5;
    // Snaps the top edge to a whole number of half pitches. For 4 by 4 the pitch is 1.06 and the
    // wanted top 2.62; 4.94 rounds to 5, so the origin's y is 2.65.
    const double halfPitches = std::round(2.0 * wantedTop / _pitch);
    _origin = {RoundTo3(-width * 0.5), RoundTo3(halfPitches * _pitch * 0.5)};
}

double LevelGeometry::TileSizePixels() const { return RoundTo3(_pitch * PIXELS_TO_UNITS); }

std::array<double, 2> LevelGeometry::CellCentre(Cell cell) const {
    return {RoundTo3(_pitch * (cell.column + 0.5)), RoundTo3(-_pitch * (cell.row + 0.5))};
}

std::array<double, 3> LevelGeometry::CameraPosition() const {
    // Measured from the snapped origin, so the camera follows the real board centre, not
    // BOARD_CENTRE_Y: 0.53 for 4 by 4.
    const double centreY = _origin[1] - _pitch * _rows * 0.5;
    return {RoundTo3(-CAMERA_SHIFT), RoundTo3(centreY + CAMERA_SHIFT), CAMERA_Z};
}

std::array<double, 2> LevelGeometry::ConnectionPoint(Direction side) const {
    const double half = TileSide() * 0.5;
    switch (side) {
        case Direction::E: return {RoundTo3(half), 0.0};
        case Direction::N: return {0.0, RoundTo3(half)};
        case Direction::W: return {RoundTo3(-half), 0.0};
        case Direction::S: return {0.0, RoundTo3(-half)};
    }
    return {0.0, 0.0};
}

}  // namespace Levels
