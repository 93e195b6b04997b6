// Generated levels: minimal solutions in range, stars on middle tiles of the solution route,
// hint pieces along the solved track from start to goal, and the committed files reproduced
// byte for byte from their seeds.
#include "levelgen/Generator.h"
#include "levelgen/LevelBatch.h"
#include "levelgen/LevelCatalog.h"
#include "levels/BoardText.h"
#include "levels/GameModes.h"
#include "levels/LevelFile.h"
#include "levels/LevelName.h"
#include "solver/PathJudge.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Levels {
namespace {

std::filesystem::path ShippedLevelsDir() {
    const char* content = std::getenv("PATHWELL_CONTENT");
    return std::filesystem::path(content != nullptr ? content : "content") / "levels";
}

// Binary mode keeps line endings as they are, which the byte comparison needs. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Returns tile ids rather than cells, because a slide changes a tile's cell but not its id: the
// same star can still be found on the solved board.
std::vector<int> StarTiles(const Board& board) {
    std::vector<int> stars;
    for (const Tile& tile : board.Tiles()) {
        if (tile.star) stars.push_back(tile.id);
    }
    return stars;
}

// The board the hint pieces draw: their track alone, on an otherwise empty board.
Board HintBoard(const Level& level) {
    // The same size as the level's board, so a hint's cell means the same place on both.
    Board board(level.board.Columns(), level.board.Rows());
    for (const HintPiece& hint : level.hints) board.AddTile(hint.cell, MakeTile(hint.piece, hint.rotation));
    return board;
}

// Checks what every finished level must satisfy; `name` labels failures.
void ExpectPlayableLevel(const Level& level) {
    const Board& start = level.board;
    EXPECT_FALSE(WalkBoard(start).IsComplete()) << level.name << " starts solved";
    const std::vector<int> stars = StarTiles(start);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next level.
    ASSERT_EQ(stars.size(), 3u) << level.name;

    // A minimal solution exists that collects every star.
    const Solution solution = Solve(start, SolveRequest{stars, {}});
    ASSERT_TRUE(solution.IsSolved()) << level.name;
    EXPECT_EQ(static_cast<int>(solution.moves.size()), level.minimalMoves) << level.name;
    // The route lists cells as they stand after the last move, so the moves are replayed on a copy
    // before the stars are looked up: a star that slid is on the route only in its new cell.
    Board solved = start;
    for (const Move& move : solution.moves) solved.Apply(move);
    const std::vector<Cell>& route = solution.route;
    for (int star : stars) {
        const auto at = std::find(route.begin(), route.end(), solved.CellOfTile(star));
        ASSERT_NE(at, route.end()) << level.name << ": star tile off the route";
        EXPECT_NE(at, route.begin()) << level.name << ": star on the start tile";
        // `end() - 1` is valid here: the ASSERT above has found a cell, so the route is not empty.
        EXPECT_NE(at, route.end() - 1) << level.name << ": star on the goal tile";
    }

    // The hints are that solved track, start to goal, piece by piece.
    ASSERT_EQ(level.hints.size(), route.size()) << level.name;
    for (size_t i = 0; i < route.size(); ++i) {
        const Tile& tile = *solved.TileAt(route[i]);
        EXPECT_EQ(level.hints[i].cell, route[i]) << level.name << " hint " << i;
        EXPECT_EQ(level.hints[i].piece, tile.piece) << level.name << " hint " << i;
        // Compares the ends the piece opens, not the rotation values, so two rotations that give
        // the same ends count as equal.
        EXPECT_EQ(EndMask(level.hints[i].piece, level.hints[i].rotation), tile.Ends()) << level.name << " hint " << i;
    }
    // Without the other tiles, the hints must still join into a complete track, and walking it
    // must visit the same cells in the same order.
    const Walk hintWalk = WalkBoard(HintBoard(level));
    EXPECT_TRUE(hintWalk.IsComplete()) << level.name;
    EXPECT_EQ(hintWalk.route, route) << level.name;
}

TEST(Generator, LevelsMeetTheirPlanAcrossModes) {
    for (const char* name : {"LP1_level-1", "LP2_level-12", "LP3_level-5", "RP1_level-9", "RP2_level-6"}) {
        const LevelPlan plan = *FindShippedLevel(name);
        const GenerationResult result = GenerateLevel(plan);
        ASSERT_TRUE(result.level) << result.error;
        EXPECT_GE(result.level->minimalMoves, plan.minMoves) << name;
        EXPECT_LE(result.level->minimalMoves, plan.maxMoves) << name;
        ExpectPlayableLevel(*result.level);
    }
}

TEST(Generator, RotationLevelsMixingSlidesNeedOne) {
    const LevelPlan plan = *FindShippedLevel("RP2_level-6");
    // Guards the choice of level: if its plan had no slides, the check below would prove nothing
    // about them.
    ASSERT_TRUE(plan.mixesSlides);
    const GenerationResult result = GenerateLevel(plan);
    ASSERT_TRUE(result.level) << result.error;
    // With every tile held in place, turns alone cannot finish within the minimal count.
    Board turnsOnly = result.level->board;
    for (const Tile& tile : result.level->board.Tiles()) turnsOnly.TileById(tile.id).isFixed = true;
    // No stars are asked for, and the move limit is the level's own count. For a level of 5 moves,
    // a turns-only finish in 6 is acceptable, but one in 5 fails the test even if it misses a
    // star.
    EXPECT_FALSE(Solve(turnsOnly, SolveRequest{{}, SolverLimits{result.level->minimalMoves, 1'000'000}}).IsSolved())
        << BoardToText(result.level->board);
}

TEST(Generator, ImpossibleTargetIsReportedWithTheLevelName) {
    LevelPlan plan = *FindShippedLevel("LP1_level-2");
    plan.minMoves = 40;  // far beyond what a 4x4 board with this mix can need
    plan.maxMoves = 41;
    plan.stateBudget = 2000;
    const GenerationResult result = GenerateLevel(plan);
    EXPECT_FALSE(result.level);
    EXPECT_NE(result.error.find("LP1_level-2"), std::string::npos) << result.error;
}

// Generation must be repeatable: a change in the generator or the JSON layout that alters these
// levels fails here even when the new ones are playable, and the committed files must then be
// generated anew.
TEST(Generator, RegeneratesCommittedFilesByteForByte) {
    for (const char* name : {"LP1_level-3", "RP1_level-1", "RP2_level-7"}) {
        const GenerationResult result = GenerateLevel(*FindShippedLevel(name));
        ASSERT_TRUE(result.level) << result.error;
        const std::filesystem::path file = ShippedLevelsDir() / (std::string(name) + ".json");
        // Checked first, since a missing file would otherwise read as empty text.
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(LevelToJsonText(*result.level), ReadText(file)) << name;
    }
}

TEST(ShippedLevels, CatalogPlansEveryLevelOfTheModeTableInPackOrder) {
    std::vector<std::string> expected;
    for (const ModeSize& mode : MODES) {
        for (int pack = 1; pack <= mode.packs; ++pack) {
            for (int level = 1; level <= mode.levelsPerPack; ++level) expected.push_back(FormatLevelName({std::string(mode.code), pack, level}));
        }
    }
    std::vector<std::string> planned;
    for (const LevelPlan& plan : ShippedLevels()) {
        planned.push_back(plan.name);
        EXPECT_EQ(FormatLevelName({plan.mode, plan.pack, plan.level}), plan.name);
    }
    // Comparing whole lists catches a missing, extra, repeated or misplaced plan.
    EXPECT_EQ(planned, expected);
}

TEST(ShippedLevels, AllTwoHundredReadAndAreDistinct) {
    std::vector<Level> levels;
    for (const LevelPlan& plan : ShippedLevels()) {
        const std::filesystem::path file = ShippedLevelsDir() / (plan.name + ".json");
        const LevelReadResult read = ReadLevelFile(file);
        ASSERT_TRUE(read.level) << read.error;
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Reading and writing again must lose nothing, neither a field nor a detail of the layout.
        EXPECT_EQ(LevelToJsonText(*read.level), bytes) << plan.name << " rewrites to the same bytes";
        EXPECT_EQ(read.level->name, plan.name);
        EXPECT_GE(read.level->minimalMoves, plan.minMoves) << plan.name;
        EXPECT_LE(read.level->minimalMoves, plan.maxMoves) << plan.name;
        EXPECT_EQ(StarTiles(read.level->board).size(), 3u) << plan.name;
        EXPECT_TRUE(WalkBoard(HintBoard(*read.level)).IsComplete()) << plan.name;
        // Kept until the loop ends, since the duplicate search needs all boards together.
        levels.push_back(*read.level);
    }
    EXPECT_EQ(levels.size(), 200u);
    EXPECT_TRUE(FindDuplicateBoards(levels).empty());
}

// Track pieces that the solved route does not use.
int DecoyCount(const Level& level) {
    int track = 0;
    for (const Tile& tile : level.board.Tiles()) {
        if (tile.piece == PieceKind::Straight || tile.piece == PieceKind::Curve) ++track;
    }
    // The hints include the start and goal, which are not counted in `track`, hence the 2. With 5
    // hints the route uses 3 track pieces, so a board with 4 has 1 decoy. The level must have at
    // least two hints.
    return track - static_cast<int>(level.hints.size() - 2);
}

int EmptyCells(const Level& level) { return level.board.CellCount() - static_cast<int>(level.board.Tiles().size()); }

TEST(ShippedLevels, FirstLevelsOfEachModeHoldFewDecoysAndLaterOnesAFullBoard) {
    struct Case {
        const char* name;
        int decoys;  // -1: every cell the plan does not leave empty or block holds a piece
    };
    const Case cases[] = {
        {"LP1_level-1", 1}, {"LP1_level-2", 2}, {"LP1_level-3", 3}, {"LP1_level-4", -1}, {"LP2_level-1", -1},
        {"RP1_level-1", 1}, {"RP1_level-2", 2}, {"RP1_level-3", 3}, {"RP1_level-4", -1}, {"RP2_level-1", -1},
    };
    for (const Case& c : cases) {
        const LevelPlan plan = *FindShippedLevel(c.name);
        const LevelReadResult read = ReadLevelFile(ShippedLevelsDir() / (std::string(c.name) + ".json"));
        ASSERT_TRUE(read.level) << read.error;
        if (c.decoys >= 0) {
            EXPECT_EQ(DecoyCount(*read.level), c.decoys) << c.name;
            // A limited number of decoys leaves cells unfilled on top of those the plan wants
            // empty, so the count must be strictly greater.
            EXPECT_GT(EmptyCells(*read.level), plan.empties) << c.name << ": the cells without decoys stay empty";
        } else {
            // Here the plan must set no decoy count, and exactly its own number of cells stays
            // empty.
            EXPECT_FALSE(plan.decoys) << c.name;
            EXPECT_EQ(EmptyCells(*read.level), plan.empties) << c.name;
        }
    }
}

// Solves a few committed levels afresh, whereas the test that reads all of them relies on the
// stored move count and hints.
TEST(ShippedLevels, SampleIsSolvableCollectingEveryStar) {
    for (const char* name : {"LP1_level-40", "LP3_level-20", "LP4_level-40", "RP1_level-20", "RP2_level-20"}) {
        const LevelReadResult read = ReadLevelFile(ShippedLevelsDir() / (std::string(name) + ".json"));
        ASSERT_TRUE(read.level) << read.error;
        ExpectPlayableLevel(*read.level);
    }
}

}  // namespace
}  // namespace Levels
