// A compact text form of a board for tests, benchmarks and logs: rows separated by newlines,
// one token per cell separated by spaces. Token: "." empty, "#" block, or a piece letter
// (S start, G goal, I straight, C curve), the rotation in quarter turns (0-3: 0, 90, 180, 270
// degrees) and optional flags f (fixed), r (rotatable), * (star). "S0 I0 C3r G1" is one row.
#pragma once

#include "levels/Board.h"

#include <string>
#include <string_view>

namespace Levels {

// The board the text describes. Malformed text is a programmer's mistake and asserts.
Board BoardFromText(std::string_view text);

// The text of `board` in the same form (flags a piece always has are left out).
std::string BoardToText(const Board& board);

}  // namespace Levels
