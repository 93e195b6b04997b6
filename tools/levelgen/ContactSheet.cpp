/*
 * Paints levels as small boards, ten to a row, on one in-memory image and saves it as a PNG at the
 * end. DrawContactSheet sizes the image and gives each level a fixed block; DrawLevel scales the
 * board into it and writes two label lines below; DrawTile paints a single cell. Everything ends
 * in opaque rectangle fills on the shared Canvas, so later fills cover earlier ones and the
 * drawing order matters.
 */
#include "ContactSheet.h"

#include "SheetFont.h"

#include "platform/render/Image.h"
#include "platform/render/ImageFile.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int LEVELS_PER_ROW = 10;
constexpr int BOARD_PIXELS = 120;
constexpr int MARGIN = 12;
constexpr int TEXT_SCALE = 2;
constexpr int LINE_HEIGHT = (SHEET_GLYPH_HEIGHT + 2) * TEXT_SCALE;
constexpr int BLOCK_WIDTH = BOARD_PIXELS + 2 * MARGIN;
// Labels start 4 pixels under the board, so a block keeps 8 of its 12 bottom margin pixels free
// below the second line.
constexpr int BLOCK_HEIGHT = BOARD_PIXELS + 2 * MARGIN + 2 * LINE_HEIGHT;

using Rgb = Engine::Rgba8;

constexpr Rgb BACKGROUND{0x1B, 0x22, 0x33, 0xFF};
constexpr Rgb EMPTY_CELL{0x2A, 0x33, 0x4A, 0xFF};
constexpr Rgb MOBILE_TILE{0x6E, 0x80, 0xA8, 0xFF};
constexpr Rgb FIXED_TILE{0x46, 0x52, 0x70, 0xFF};
constexpr Rgb BLOCK_TILE{0x8C, 0x80, 0x70, 0xFF};
constexpr Rgb START_TILE{0x3C, 0xA0, 0x6A, 0xFF};
constexpr Rgb GOAL_TILE{0xC0, 0x4E, 0x4E, 0xFF};
constexpr Rgb TRACK{0xF0, 0xEA, 0xD0, 0xFF};
constexpr Rgb BOLT{0x20, 0x26, 0x36, 0xFF};
constexpr Rgb TURN_MARK{0x50, 0xD0, 0xF0, 0xFF};
constexpr Rgb STAR{0xFF, 0xCC, 0x33, 0xFF};
constexpr Rgb LABEL{0xE0, 0xE4, 0xF0, 0xFF};

// The sheet being drawn: filled rectangles and the sheet font's text on an engine image.
class Canvas {
public:
    Canvas(int width, int height) : _image(Engine::Image::Blank(width, height)) {}

    const Engine::Image& Picture() const { return _image; }

    void Fill(int x, int y, int width, int height, Rgb colour) { _image.FillRect(x, y, width, height, colour); }

    // The point x, y is the top left of the first glyph. A character without a glyph still
    // advances x and leaves a gap; long text is not wrapped and can run into the next block.
    void Text(int x, int y, const std::string& text, Rgb colour) {
        for (char character : text) {
            if (const auto glyph = SheetGlyph(character)) {
                for (int row = 0; row < SHEET_GLYPH_HEIGHT; ++row) {
                    for (int column = 0; column < SHEET_GLYPH_WIDTH; ++column) {
                        // The highest used bit of a row is its leftmost pixel, so column 0 shifts
                        // by the glyph width less one and the last column by 0.
                        if (((*glyph)[static_cast<size_t>(row)] >> (SHEET_GLYPH_WIDTH - 1 - column)) & 1) {
                            Fill(x + column * TEXT_SCALE, y + row * TEXT_SCALE, TEXT_SCALE, TEXT_SCALE, colour);
                        }
                    }
                }
            }
            x += (SHEET_GLYPH_WIDTH + 1) * TEXT_SCALE;
        }
    }

private:
    Engine::Image _image;
};

// The order decides: start, goal and solid tiles keep their own colour even when they are also
// fixed.
Rgb TileColour(const Tile& tile) {
    if (tile.isStartTile) return START_TILE;
    if (tile.isGoalTile) return GOAL_TILE;
    if (tile.isSolid) return BLOCK_TILE;
    return tile.isFixed ? FIXED_TILE : MOBILE_TILE;
}

// One cell: the tile square, its track from the centre to each end, and its marks (bolts on
// fixed tiles, a turn mark on rotatable ones, a star).
void DrawTile(Canvas& canvas, const Tile& tile, int x, int y, int size) {
    const int inset = std::max(1, size / 16);
    canvas.Fill(x + inset, y + inset, size - 2 * inset, size - 2 * inset, TileColour(tile));
    const int centre = size / 2;
    const int half = std::max(1, size / 10);
    // Bars reach the cell's edge, past the inset, so the tracks of neighbouring tiles join. Each
    // also runs `half` beyond the centre to fill the corner of a curve: in a 30 pixel cell, centre
    // 15 and half 3, E covers 12 to 30 and W covers 0 to 18.
    for (Direction end : ALL_DIRECTIONS) {
        if ((tile.Ends() & Bit(end)) == 0) continue;
        switch (end) {
            case Direction::E: canvas.Fill(x + centre - half, y + centre - half, size - centre + half, 2 * half, TRACK); break;
            case Direction::W: canvas.Fill(x, y + centre - half, centre + half, 2 * half, TRACK); break;
            case Direction::N: canvas.Fill(x + centre - half, y, 2 * half, centre + half, TRACK); break;
            case Direction::S: canvas.Fill(x + centre - half, y + centre - half, 2 * half, size - centre + half, TRACK); break;
        }
    }
    const int mark = std::max(2, size / 8);
    if (tile.isFixed && !tile.isSolid) {
        for (int corner = 0; corner < 4; ++corner) {
            // The corner number splits into column (% 2) and row (/ 2). With size 30, inset 1 and
            // mark 3, bolts are 1 pixel wide at offsets 2 and 27, one pixel inside the tile square
            // on both sides.
            canvas.Fill(x + inset + 1 + (corner % 2) * (size - 2 * inset - 2 - mark / 2), y + inset + 1 + (corner / 2) * (size - 2 * inset - 2 - mark / 2),
                        mark / 2, mark / 2, BOLT);
        }
    }
    // Painted after the bolts, this covers the top right one on a tile that is both fixed and
    // rotatable.
    if (tile.isRotatable) canvas.Fill(x + size - inset - mark - 1, y + inset + 1, mark, mark, TURN_MARK);
    if (tile.star) canvas.Fill(x + centre - mark, y + centre - mark, 2 * mark, 2 * mark, STAR);
}

void DrawLevel(Canvas& canvas, const Level& level, int x, int y) {
    const Board& board = level.board;
    // The longer side sets the cell size, so cells stay square and the board fits: 7 columns give
    // 17 pixels each, 119 in all. The board must have at least one column or row, or this divides
    // by zero.
    const int cell = BOARD_PIXELS / std::max(board.Columns(), board.Rows());
    for (int index = 0; index < board.CellCount(); ++index) {
        const Cell at = board.CellOf(index);
        const int cellX = x + at.column * cell;
        const int cellY = y + at.row * cell;
        canvas.Fill(cellX, cellY, cell, cell, EMPTY_CELL);
        if (const Tile* tile = board.TileAt(at)) DrawTile(canvas, *tile, cellX, cellY, cell);
    }
    canvas.Text(x, y + BOARD_PIXELS + TEXT_SCALE * 2, level.name, LABEL);
    canvas.Text(x, y + BOARD_PIXELS + TEXT_SCALE * 2 + LINE_HEIGHT, std::to_string(level.minimalMoves) + " MOVES", LABEL);
}

}  // namespace

bool DrawContactSheet(const std::vector<Level>& levels, const std::filesystem::path& path, std::string& error) {
    // Rounds up, so 11 levels take 2 rows; no levels still give one row, which keeps the image
    // height above zero.
    const int rows = std::max(1, (static_cast<int>(levels.size()) + LEVELS_PER_ROW - 1) / LEVELS_PER_ROW);
    Canvas canvas(LEVELS_PER_ROW * BLOCK_WIDTH, rows * BLOCK_HEIGHT);
    canvas.Fill(0, 0, LEVELS_PER_ROW * BLOCK_WIDTH, rows * BLOCK_HEIGHT, BACKGROUND);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int column = static_cast<int>(i) % LEVELS_PER_ROW;
        const int row = static_cast<int>(i) / LEVELS_PER_ROW;
        DrawLevel(canvas, levels[i], column * BLOCK_WIDTH + MARGIN, row * BLOCK_HEIGHT + MARGIN);
    }
    if (!Engine::ImageFile::SavePng(canvas.Picture(), path)) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace Levels
