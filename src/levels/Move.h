// A player's move on a board: a slide of one tile into the free side neighbour cell, or one
// quarter turn clockwise of a rotatable tile. Moves name cells, so they replay on any copy.
#pragma once

#include "levels/Direction.h"

#include <string>

namespace Levels {

enum class MoveKind : uint8_t { Slide, Turn };

struct Move {
    MoveKind kind = MoveKind::Turn;
    Cell from;  // the cell of the tile that moves or turns
    Cell to;    // the cell a slide ends in; equals `from` for a turn

    static Move Slide(Cell from, Cell to) { return {MoveKind::Slide, from, to}; }
    static Move Turn(Cell at) { return {MoveKind::Turn, at, at}; }

    // "slide 1,2 -> 2,2" or "turn 3,0" (column,row), for logs and test messages.
    std::string ToString() const {
        const auto cell = [](Cell c) { return std::to_string(c.column) + "," + std::to_string(c.row); };
        return kind == MoveKind::Slide ? "slide " + cell(from) + " -> " + cell(to) : "turn " + cell(from);
    }
    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace Levels
