// Moves made in the first second of a level, while the tiles are still growing in: a growing tile
// has a collider too small to be touched, and track ends too small to meet their neighbours'.
#include "PuzzleFixture.h"

#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"

#include <algorithm>

namespace {

using Engine::GameObject;

class GrowIn : public PuzzleFixture {
protected:
    int MoveSounds() const {
        return static_cast<int>(std::count(played.begin(), played.end(), "audio/tile_move.wav"));
    }
    static float Scale(const GameObject& tile) { return tile.GetTransform().LocalScale().x; }
    // Fixes when a tile starts to grow (seconds after the level starts) instead of the random delay.
    static void AppearsAfter(GameObject& tile, float seconds) { tile.GetComponent<Tile>()->randomTime = seconds; }
};

TEST_F(GrowIn, ATileCannotSlideOntoANeighbourThatHasNotAppearedYet) {
    StartFixture("two_of_three_stars");
    GameObject* mover = TileAt(2, 3);
    GameObject* late = TileAt(2, 2);
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(late, nullptr);
    AppearsAfter(*mover, 0.2f);
    AppearsAfter(*late, 0.6f);
    ASSERT_TRUE(GrowUntil(*mover, 0.5f));
    ASSERT_EQ(Scale(*late), 0.0f) << "the neighbour has not begun to grow";

    Swipe(Cell(2, 3), Cell(2, 2));
    game.Frames(10);
    EXPECT_EQ(Manager().Input().BoardState(), BoardInput::NO_MOVE);
    EXPECT_EQ(TileAt(2, 3), mover) << "stays in its cell";
    EXPECT_EQ(TileAt(2, 2), late) << "the growing tile keeps its cell to itself";
    EXPECT_EQ(MoveSounds(), 0);
}

TEST_F(GrowIn, ASolvingSlideMadeWhileTheTileGrowsIsRecognisedOnceItHasGrown) {
    StartFixture("needs_a_slide");
    GameObject* straight = TileAt(1, 1);
    ASSERT_NE(straight, nullptr);
    AppearsAfter(*straight, 0.2f);
    ASSERT_TRUE(GrowUntil(*straight, 0.3f));

    game.Press(Cell(1, 1));
    game.Frames(1);
    game.Move(Cell(1, 0));
    ASSERT_TRUE(game.FramesUntil([&] { return MoveSounds() == 1; }, 20));
    ASSERT_LT(Scale(*straight), 1.0f) << "the slide ended during the grow-in";
    game.Release(Cell(1, 0));
    EXPECT_EQ(TileAt(1, 0), straight);

    ASSERT_TRUE(game.FramesUntil([&] { return TheBall().move; }, 60)) << "the completed track is found";
    EXPECT_EQ(Scale(*straight), 1.0f);
    ASSERT_EQ(TheBall().waypoints.size(), 2u);
    EXPECT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 120));
    EXPECT_EQ(MoveSounds(), 1) << "no further move was needed";
}

TEST_F(GrowIn, ABrokenTrackAfterTheGrowInStaysUnsolvedAndPlayable) {
    StartFixture("dangling_end");
    GameObject* loose = TileAt(1, 2);
    AppearsAfter(*loose, 0.2f);
    ASSERT_TRUE(GrowUntil(*loose, 0.3f));
    Swipe(Cell(1, 2), Cell(1, 1));
    game.Frames(60);
    EXPECT_FALSE(TheBall().move);
    EXPECT_TRUE(TheBall().waypoints.empty());
    EXPECT_FALSE(Manager().Walk().Checking());
    Swipe(Cell(1, 1), Cell(2, 1));
    game.Frames(10);
    EXPECT_EQ(TileAt(2, 1), loose) << "moves are still accepted";
}

}  // namespace
