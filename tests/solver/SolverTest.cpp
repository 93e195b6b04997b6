// The solver on small inline boards with known minimal answers, and against a plain
// breadth-first search over whole boards on random small boards (the bound must never overshoot).
#include "levels/BoardText.h"
#include "solver/PathJudge.h"
#include "solver/Solver.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace Levels {
namespace {

struct SolverCase {
    const char* name;
    const char* board;
    bool solvable;
    size_t minimalMoves;
};

// In "one slide" the straight at column 1, row 1 moves up into the gap at (1,0), so a single move
// joins start and goal.
const SolverCase SOLVER_CASES[] = {
    {"already solved", "S0 I0 I0 G0", true, 0},
    {"one slide", "S0 . G0\n# I0 #", true, 1},
    {"one turn", "S0 I1r G0", true, 1},
    {"slide and turn", "S0 . G0\n# I1r #", true, 2},
    {"fixed tile in the way", "S0 I1 G0", false, 0},
    {"blocked board", "S0 # G0\n. I0 .", false, 0},
    // A closed ring of curves beside the start: its records form a loop that the walk must not
    // follow forever. Turning (1,0) once and (1,1) three times joins start and goal.
    {"ring of records", "S0 C0r C3r\nG2 C1r C2r", true, 4},
    // The straight has to travel three cells, round the block, to fill the gap.
    {"straight travels three cells", "S0 . G0\n# . #\nI0 . #", true, 3},
    {"start touching goal", "S0 G0 .", true, 0},
};

class SolverCases : public ::testing::TestWithParam<SolverCase> {};

// The answer is replayed on the board it was found for, with each move checked before it is
// applied, so an answer of the right length with an impossible step still fails.
TEST_P(SolverCases, FindsTheMinimalAnswer) {
    const SolverCase& c = GetParam();
    Board board = BoardFromText(c.board);
    const Solution solution = Solve(board);
    ASSERT_EQ(solution.IsSolved(), c.solvable) << c.name;
    if (!c.solvable) return;
    EXPECT_EQ(solution.moves.size(), c.minimalMoves) << c.name;
    for (const Move& move : solution.moves) {
        ASSERT_TRUE(board.IsLegal(move)) << c.name << ": " << move.ToString();
        board.Apply(move);
    }
    const Walk walk = WalkBoard(board);
    EXPECT_TRUE(walk.IsComplete()) << c.name << "\n" << BoardToText(board);
    EXPECT_EQ(walk.route, solution.route) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boards, SolverCases, ::testing::ValuesIn(SOLVER_CASES),
                         [](const ::testing::TestParamInfo<SolverCase>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "one slide" becomes "one_slide". The cast matters because
                                 // isalnum is undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(Solver, RouteMustPassTheRequestedTiles) {
    // Either straight can fill the gap beside the start: the plain one in three slides, the
    // star one in four.
    const Board board = BoardFromText(
        "S0 . G0 .\n"
        "#  . .  .\n"
        "I0 . #  I0*");
    // The plain straight goes (0,2), (1,2), (1,1), (1,0); the star one goes (3,2), (3,1), (2,1),
    // (1,1), (1,0).
    const Solution any = Solve(board);
    ASSERT_TRUE(any.IsSolved());
    EXPECT_EQ(any.moves.size(), 3u);
    const int star = board.TileAt({3, 2})->id;
    const Solution viaStar = Solve(board, SolveRequest{{star}, {}});
    ASSERT_TRUE(viaStar.IsSolved());
    EXPECT_EQ(viaStar.moves.size(), 4u);
    Board played = board;
    for (const Move& move : viaStar.moves) played.Apply(move);
    EXPECT_EQ(played.CellOfTile(star), (Cell{1, 0}));
}

TEST(Solver, ReportsNoSolutionWhenTheDepthLimitIsTooShort) {
    const Board board = BoardFromText("S0 C0r C3r\nG2 C1r C2r");
    // This ring takes four moves, so a limit of 3 must fail and 4 must succeed: the depth limit is
    // inclusive.
    EXPECT_FALSE(Solve(board, SolveRequest{{}, SolverLimits{3, 100000}}).IsSolved());
    EXPECT_TRUE(Solve(board, SolveRequest{{}, SolverLimits{4, 100000}}).IsSolved());
}

// Minimal move count by plain breadth-first search over whole boards, or -1.
int BreadthFirstMoves(const Board& start, int maxDepth) {
    // Two boards count as equal when each tile has the same cell and rotation. The separators keep
    // column 1, row 12 apart from column 11, row 2.
    const auto key = [](const Board& board) {
        std::string text;
        for (const Tile& tile : board.Tiles()) {
            const Cell cell = board.CellOfTile(tile.id);
            text += std::to_string(cell.column) + "," + std::to_string(cell.row) + "," + std::to_string(tile.rotation) + ";";
        }
        return text;
    };
    std::map<std::string, int> seen{{key(start), 0}};
    std::queue<std::pair<Board, int>> queue;
    queue.push({start, 0});
    while (!queue.empty()) {
        auto [board, depth] = queue.front();
        queue.pop();
        // The queue is first in, first out, so the first complete board taken out has the smallest
        // depth.
        if (WalkBoard(board).IsComplete()) return depth;
        // Boards at maxDepth are still judged but not expanded, so -1 means no answer within
        // maxDepth moves.
        if (depth == maxDepth) continue;
        for (const Move& move : board.LegalMoves()) {
            Board next = board;
            next.Apply(move);
            // Boards are marked as seen when queued, so one reached again by another path is not
            // queued twice.
            if (seen.emplace(key(next), depth + 1).second) queue.push({next, depth + 1});
        }
    }
    return -1;
}

Board RandomSmallBoard(Engine::Random& random) {
    const int columns = 3;
    const int rows = 3;
    Board board(columns, rows);
    board.AddTile({0, 0}, MakeTile(PieceKind::Start, 0));
    board.AddTile({2, 2}, MakeTile(PieceKind::Goal, random.Range(0, 2) == 0 ? 0 : 270));
    for (int index = 1; index < columns * rows - 1; ++index) {
        const Cell cell{index % columns, index / columns};
        const int roll = random.Range(0, 10);
        if (roll < 2) continue;
        // Rolls 0 and 1 left the cell empty above; 2 makes a block, 3 and 4 a straight, higher
        // rolls a curve.
        Tile tile = MakeTile(roll < 3 ? PieceKind::Block : roll < 5 ? PieceKind::Straight : PieceKind::Curve, random.Range(0, 4) * 90);
        tile.isRotatable = tile.piece != PieceKind::Block && random.Range(0, 2) == 0;
        // A tile that is already fixed stays so and draws no number here, so reordering these
        // conditions changes the later boards for the same seed.
        tile.isFixed = tile.isFixed || random.Range(0, 4) == 0;
        board.AddTile(cell, tile);
    }
    return board;
}

TEST(Solver, AgreesWithBreadthFirstSearchOnRandomBoards) {
    Engine::Random random(2026);
    int solvedCount = 0;
    for (int round = 0; round < 80; ++round) {
        const Board board = RandomSmallBoard(random);
        const int expected = BreadthFirstMoves(board, 10);
        // Both searches get the same depth limit of ten, so a board that needs eleven moves counts
        // as unsolved for both.
        const Solution solution = Solve(board, SolveRequest{{}, SolverLimits{10, 1'000'000}});
        ASSERT_EQ(solution.IsSolved(), expected >= 0) << BoardToText(board);
        if (expected < 0) continue;
        ++solvedCount;
        EXPECT_EQ(static_cast<int>(solution.moves.size()), expected) << BoardToText(board);
    }
    // Without this floor the test could pass on boards that are nearly all unsolvable, comparing
    // hardly any move counts.
    EXPECT_GT(solvedCount, 8);
}

}  // namespace
}  // namespace Levels
