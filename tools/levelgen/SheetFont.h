// A tiny 3x5 pixel font for the contact sheet's labels: the digits, the letters of level names
// and of "MOVES", '_' and '-'. Lower case is drawn as upper case.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Levels {

constexpr int SHEET_GLYPH_WIDTH = 3;
constexpr int SHEET_GLYPH_HEIGHT = 5;

// The glyph of `character` as five rows, top first, bit 2 the leftmost pixel; nothing for a
// character the font lacks (drawn as a space).
std::optional<std::array<uint8_t, SHEET_GLYPH_HEIGHT>> SheetGlyph(char character);

}  // namespace Levels
