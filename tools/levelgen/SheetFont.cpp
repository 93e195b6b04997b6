/*
 * Turns a character into its pixel rows by searching a small constant table from the start, and
 * returns a copy of the rows or nothing when no entry matches. The character is upper-cased before
 * the search, so the table needs capitals only, and an entry added in lower case would never be
 * found.
 */
#include "SheetFont.h"

#include <cctype>

namespace Levels {
namespace {

struct GlyphEntry {
    char character;
    std::array<uint8_t, SHEET_GLYPH_HEIGHT> rows;
};

constexpr GlyphEntry GLYPHS[] = {
    {'0', {0b111, 0b101, 0b101, 0b101, 0b111}}, {'1', {0b010, 0b110, 0b010, 0b010, 0b111}},
    {'2', {0b111, 0b001, 0b111, 0b100, 0b111}}, {'3', {0b111, 0b001, 0b011, 0b001, 0b111}},
    {'4', {0b101, 0b101, 0b111, 0b001, 0b001}}, {'5', {0b111, 0b100, 0b111, 0b001, 0b111}},
    {'6', {0b111, 0b100, 0b111, 0b101, 0b111}}, {'7', {0b111, 0b001, 0b010, 0b010, 0b010}},
    {'8', {0b111, 0b101, 0b111, 0b101, 0b111}}, {'9', {0b111, 0b101, 0b111, 0b001, 0b111}},
    {'E', {0b111, 0b100, 0b110, 0b100, 0b111}}, {'L', {0b100, 0b100, 0b100, 0b100, 0b111}},
    {'M', {0b101, 0b111, 0b111, 0b101, 0b101}}, {'O', {0b111, 0b101, 0b101, 0b101, 0b111}},
    {'P', {0b111, 0b101, 0b111, 0b100, 0b100}}, {'R', {0b110, 0b101, 0b110, 0b101, 0b101}},
    {'S', {0b111, 0b100, 0b111, 0b001, 0b111}}, {'V', {0b101, 0b101, 0b101, 0b101, 0b010}},
    {'_', {0b000, 0b000, 0b000, 0b000, 0b111}}, {'-', {0b000, 0b000, 0b111, 0b000, 0b000}},
};

}  // namespace

std::optional<std::array<uint8_t, SHEET_GLYPH_HEIGHT>> SheetGlyph(char character) {
    // toupper is defined only for EOF and values an unsigned char can hold, so a negative char
    // must be cast first.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    for (const GlyphEntry& entry : GLYPHS) {
        if (entry.character == upper) return entry.rows;
    }
    return std::nullopt;
}

}  // namespace Levels
