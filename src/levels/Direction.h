// Board directions and cells: E, N, W, S as quarter turns counterclockwise from east, the way
// a tile's z angle counts, and the column/row cell coordinates of the grid (rows grow downwards).
#pragma once

#include <array>
#include <cstdint>

namespace Levels {

// A side of a tile. The value times 90 is the angle in degrees (counterclockwise positive).
enum class Direction : uint8_t { E = 0, N = 1, W = 2, S = 3 };

constexpr std::array<Direction, 4> ALL_DIRECTIONS = {Direction::E, Direction::N, Direction::W, Direction::S};

// The side facing `d` across an edge.
constexpr Direction Opposite(Direction d) { return static_cast<Direction>((static_cast<int>(d) + 2) % 4); }

// `d` turned by `rotationDegrees` (a multiple of 90, counterclockwise positive).
constexpr Direction Rotated(Direction d, int rotationDegrees) {
    const int quarters = ((rotationDegrees / 90) % 4 + 4) % 4;
    return static_cast<Direction>((static_cast<int>(d) + quarters) % 4);
}

// One bit per direction; a set of track ends is an OR of these (0..15).
constexpr uint8_t Bit(Direction d) { return static_cast<uint8_t>(1u << static_cast<int>(d)); }

// A grid cell: column i grows to the right, row j grows downwards (north is row - 1).
struct Cell {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Cell a, Cell b) = default;
};

// The side neighbour of `cell` in direction `d` (may lie off the board).
constexpr Cell Neighbour(Cell cell, Direction d) {
    switch (d) {
        case Direction::E: return {cell.column + 1, cell.row};
        case Direction::N: return {cell.column, cell.row - 1};
        case Direction::W: return {cell.column - 1, cell.row};
        case Direction::S: return {cell.column, cell.row + 1};
    }
    return cell;
}

}  // namespace Levels
