/*
 * Plays finger gestures on small fixture boards and checks what a tile does in answer: slide into
 * a free neighbour, turn on a tap, shake when it is refused, or stay put. Each test loads a board,
 * sends presses, moves and releases through game, lets frames run, then compares the cells, the
 * input's BoardState and the clips in played. Frames are run between the steps because the board
 * answers as frames pass; a sound serves as the sign that a slide has finished.
 */
#include "PuzzleFixture.h"

#include "platform/core/Time.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"

#include <algorithm>
#include <cmath>

namespace {

using Engine::GameObject;
using Engine::Vec3;

class Moves : public PuzzleFixture {
protected:
    int MoveSounds() const {
        return static_cast<int>(std::count(played.begin(), played.end(), "audio/tile_move.wav"));
    }
};

TEST_F(Moves, SlideStartsInTheFrameTheFingerEntersAFreeNeighbourAndSoundsOnArrival) {
    LoadFixture("needs_a_slide");
    GameObject* tile = TileAt(1, 1);
    ASSERT_NE(tile, nullptr);
    const Vec3 before = tile->GetTransform().Position();
    game.Press(Cell(1, 1));
    game.Frames(1);
    // Cell rows count downwards from the top while world y grows upwards, so going from row 1 to
    // row 0 gives MOV_UP and a larger y.
    game.Move(Cell(1, 0));
    game.Frames(1);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::MOV_UP);
    EXPECT_GT(tile->GetTransform().Position().y, before.y) << "moves in the same frame";
    game.Release(Cell(1, 0));  // lifting the finger early does not stop the glide
    EXPECT_TRUE(game.FramesUntil([&] { return MoveSounds() == 1; }, 20));
    EXPECT_EQ(TileAt(1, 0), tile);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::NO_MOVE);
}

TEST_F(Moves, DiagonalCellDoesNothingThenTheCellAboveSlidesUp) {
    LoadFixture("needs_a_slide");
    GameObject* tile = TileAt(1, 1);
    game.Press(Cell(1, 1));
    game.Frames(1);
    game.Move(Cell(2, 0));
    game.Frames(3);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::NO_MOVE);
    EXPECT_EQ(TileAt(1, 1), tile);
    // The finger has not been lifted since the press on (1, 1), so the refused diagonal must leave
    // that press usable for this second move.
    game.Move(Cell(1, 0));
    game.Frames(10);
    EXPECT_EQ(TileAt(1, 0), tile);
}

TEST_F(Moves, OccupiedNeighbourEmptyCellsAndPressesOffTheBoardDoNothing) {
    LoadFixture("dangling_end");
    GameObject* straight = TileAt(1, 0);
    struct Case {
        const char* name;
        Engine::Vec2 press;
        Engine::Vec2 move;
    };
    const Case cases[] = {
        {"onto the start tile", Cell(1, 0), Cell(0, 0)},
        {"press on an empty cell", Cell(2, 1), Cell(2, 0)},
        {"press outside the board", {0.0f, 4.0f}, Cell(2, 0)},
        {"press on the ball", Cell(0, 0), Cell(0, 1)},
    };
    for (const Case& c : cases) {
        Swipe(c.press, c.move);
        game.Frames(10);
        EXPECT_EQ(TileAt(1, 0), straight) << c.name;
        EXPECT_EQ(MoveSounds(), 0) << c.name;
    }
}

TEST_F(Moves, SwipingAFixedTileOrABlockShakesItInPlaceWithTheDullSound) {
    struct Case {
        const char* name;
        const char* fixture;
        int column, row;  // the tile swiped
        int toColumn, toRow;  // a free neighbour
        int swipes;           // the later ones made while it still shakes
    };
    const Case cases[] = {
        {"fixed straight", "fixed_tile", 1, 1, 1, 0, 1},
        {"block", "needs_a_slide", 3, 3, 3, 2, 1},
        {"swiped again mid-shake", "fixed_tile", 1, 1, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFixture(c.fixture);
        GameObject* tile = TileAt(c.column, c.row);
        ASSERT_NE(tile, nullptr);
        const Vec3 rest = tile->GetTransform().Position();
        const auto refusals = [&] {
            const std::vector<std::string> clips = game.PlayedClips();
            return std::count(clips.begin(), clips.end(), "invalid_action");
        };
        // PlayedClips is compared by difference against this baseline, while played is compared
        // with c.swipes outright, so played has to start each case empty.
        const auto refusalsBefore = refusals();
        float widest = 0.0f;
        for (int swipe = 0; swipe < c.swipes; ++swipe) {
            game.Press(Cell(c.column, c.row));
            game.Frames(1);
            game.Move(Cell(c.toColumn, c.toRow));
            // With two swipes the first gets 6 frames and is then released and pressed again while
            // the shake still runs; the last swipe gets 30, enough for the shake to settle before
            // the rest position is compared.
            for (int frame = 0; frame < (swipe + 1 < c.swipes ? 6 : 30); ++frame) {
                game.Frames(1);
                widest = std::max(widest, std::fabs(tile->GetTransform().Position().x - rest.x));
                EXPECT_EQ(tile->GetTransform().Position().y, rest.y) << "shakes side to side only";
            }
            game.Release(Cell(c.toColumn, c.toRow));
            game.Frames(1);
        }
        EXPECT_GT(widest, 0.02f) << "it shook";
        EXPECT_LT(widest, 0.1f) << "a small shake that keeps the track ends touching";
        // Compared without tolerance: a second shake that took the displaced position as its rest
        // would leave the tile slightly off its cell.
        EXPECT_EQ(tile->GetTransform().Position(), rest) << "ends exactly where it began";
        EXPECT_EQ(std::count(played.begin(), played.end(), "audio/invalid_action.wav"), c.swipes);
        EXPECT_EQ(refusals() - refusalsBefore, c.swipes) << "the backend played it";
        EXPECT_EQ(MoveSounds(), 0);
        EXPECT_EQ(Manager().Input().BoardState(), BoardInput::NO_MOVE);
    }
}

TEST_F(Moves, TapTurnsARotatableTileClockwiseInATenthOfASecond) {
    LoadFixture("needs_a_turn");
    Tile* tile = TileAt(1, 0)->GetComponent<Tile>();
    EXPECT_FLOAT_EQ(tile->GetTransform().AngleZ(), 90.0f);
    Tap(Cell(1, 0));
    EXPECT_TRUE(tile->rotating);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::ROTATE);
    Tap(Cell(1, 0));  // a tap during the turn is ignored
    // The clock is read after the second tap, so the tolerance, about 0.042 s, has to cover turn
    // time already used up as well as whole-frame rounding.
    const double started = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(game.FramesUntil([&] { return !tile->rotating; }, 30));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - started, 0.1, 2.5 / 60.0);
    // From 90 to 0 degrees is one clockwise quarter; had the second tap counted, the tile would
    // have gone on past 0.
    EXPECT_FLOAT_EQ(tile->GetTransform().AngleZ(), 0.0f) << "ends exactly on the quarter";
    game.Frames(1);
    EXPECT_EQ(MoveSounds(), 1);
}

TEST_F(Moves, TapOnATileThatDoesNotTurnDoesNothing) {
    LoadFixture("fixed_tile");
    GameObject* tile = TileAt(1, 1);
    Tap(Cell(1, 1));
    game.Frames(10);
    EXPECT_FLOAT_EQ(tile->GetTransform().AngleZ(), 0.0f);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::NO_MOVE);
    EXPECT_EQ(MoveSounds(), 0);
}

TEST_F(Moves, NeighbouringCellsGiveIndicesOneApart) {
    LoadFixture("needs_a_slide");
    for (int column = 0; column < 3; ++column) {
        game.Press(Cell(column, 3));
        game.Frames(1);
        game.Release(Cell(column, 3));
        game.Frames(1);
    }
    // The block at (3, 3) is picked by a press: its index is where the cell rule puts it.
    game.Press(Cell(3, 3));
    game.Frames(1);
    // Read before the next press, which replaces the picked tile's indices. From cell (3, 3) to
    // (1, 1) the column index drops by 2, while the row index rises by 2.
    const int column = Manager().Input().TileX();
    const int row = Manager().Input().TileY();
    game.Release(Cell(3, 3));
    game.Press(Cell(1, 1));
    game.Frames(1);
    EXPECT_EQ(column - Manager().Input().TileX(), 2);
    EXPECT_EQ(Manager().Input().TileY() - row, 2) << "rows count upwards";
}

}  // namespace
