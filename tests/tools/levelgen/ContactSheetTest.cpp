// The contact sheet as a reviewer opens it: one PNG, ten boards a row, each board's cells in
// the colours of their tile kinds on the sheet's background; a sheet that cannot be written
// is reported, not passed off as drawn.
#include "levelgen/ContactSheet.h"
#include "levels/BoardText.h"
#include "platform/render/ImageFile.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Levels {
namespace {

using Engine::Rgba8;

constexpr int BLOCK_WIDTH = 144;  // a 120-pixel board with a 12-pixel margin on each side
constexpr int MARGIN = 12;
constexpr int CELL = 60;          // a two-column board's cell

Level TwoByTwo(const std::string& name, const char* board) {
    Level level;
    level.name = name;
    level.minimalMoves = 3;
    level.board = BoardFromText(board);
    return level;
}

// A point inside the cell (column, row) of the board in block `block`, clear of its track and marks.
Rgba8 CellColour(const Engine::Image& sheet, int block, int column, int row) {
    return sheet.PixelAt(block * BLOCK_WIDTH + MARGIN + column * CELL + 10, MARGIN + row * CELL + 10);
}

TEST(ContactSheet, DrawsEachBoardInItsBlockOnTheBackground) {
    TestSupport::TempFolder folder;
    const auto file = folder.Path() / "sheet.png";
    std::string error;
    ASSERT_TRUE(DrawContactSheet({TwoByTwo("LP1_level-1", "S0 G2\n. #"), TwoByTwo("LP1_level-2", "# .\nG0 S2")}, file, error))
        << error;

    const std::optional<Engine::Image> sheet = Engine::ImageFile::Load(file);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->width, 10 * BLOCK_WIDTH) << "ten boards a row, also when fewer levels are drawn";
    EXPECT_EQ(sheet->height, 172) << "one row: the board, its margins and two label lines";

    const Rgba8 background{0x1B, 0x22, 0x33, 0xFF}, start{0x3C, 0xA0, 0x6A, 0xFF}, goal{0xC0, 0x4E, 0x4E, 0xFF},
        empty{0x2A, 0x33, 0x4A, 0xFF}, block{0x8C, 0x80, 0x70, 0xFF};
    EXPECT_EQ(sheet->PixelAt(0, 0), background);
    EXPECT_EQ(sheet->PixelAt(sheet->width - 1, sheet->height - 1), background);
    EXPECT_EQ(CellColour(*sheet, 0, 0, 0), start);
    EXPECT_EQ(CellColour(*sheet, 0, 1, 0), goal);
    EXPECT_EQ(CellColour(*sheet, 0, 0, 1), empty);
    EXPECT_EQ(CellColour(*sheet, 0, 1, 1), block);
    EXPECT_EQ(CellColour(*sheet, 1, 0, 0), block) << "the second level in the second block";
    EXPECT_EQ(CellColour(*sheet, 1, 0, 1), goal);
    EXPECT_EQ(CellColour(*sheet, 2, 0, 0), background) << "no third level";
}

TEST(ContactSheet, ASheetThatCannotBeWrittenFailsNamingTheFile) {
    TestSupport::TempFolder folder;
    const auto file = folder.Path() / "no-such-folder" / "sheet.png";
    TestSupport::LogGuard log;
    log.Expect("Could not write PNG " + file.string());
    std::string error;
    EXPECT_FALSE(DrawContactSheet({TwoByTwo("LP1_level-1", "S0 G2\n. #")}, file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace Levels
