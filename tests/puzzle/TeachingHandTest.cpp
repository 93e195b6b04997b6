// The hand that teaches the first move, in the real first levels of both modes: on a fresh
// profile it plays the first move of the level's solution (the slide of LP1_level-1's vertical
// straight one cell left, the turn of RP1_level-1's bottom-left curve) over and over; the first
// press on the board stops it, also while the tiles still grow in; a won level keeps it away
// for good, a level left unwon shows it again.
#include "PuzzleFixture.h"

#include "platform/core/World.h"
#include "platform/draw/SpriteRenderer.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/TeachingHand.h"

#include <cmath>
#include <ostream>

namespace {

constexpr float NEAR = 0.02f;  // world units
// Cell (1, 0), empty in both levels: a press there moves nothing.
constexpr Engine::Vec2 EMPTY_CELL{-0.53f, 2.12f};

struct TaughtLevel {
    const char* level;
    const char* doneKey;
    int fromColumn, fromRow;  // the tile the first move takes
    int toColumn, toRow;      // where it goes (the same cell for a turn)
};

void PrintTo(const TaughtLevel& taught, std::ostream* out) { *out << taught.level; }

// The solutions the other tests play by hand: LP1_level-1's straight on (3, 1) slides left,
// RP1_level-1's curve on (0, 3) turns three times.
const TaughtLevel TAUGHT[] = {
    {"LP1_level-1", "TeachingDone_LP", 3, 1, 2, 1},
    {"RP1_level-1", "TeachingDone_RP", 0, 3, 0, 3},
};

class TeachingHandTest : public PuzzleFixture, public ::testing::WithParamInterface<TaughtLevel> {
protected:
    // Opens the level and runs its first frame, in which the board is laid.
    void Open(const char* level) {
        ASSERT_TRUE(game.Load(level));
        game.Frames(1);
    }
    TeachingHand* Hand() {
        Engine::GameObject* object = game.World().Find("TeachingHand");
        return object ? object->GetComponent<TeachingHand>() : nullptr;
    }
    // A picture of the hand ("Picture", the glove; "TileCopy", the faint tile) as drawn: active
    // and with some opacity.
    bool Drawn(const char* picture = "Picture") {
        TeachingHand* hand = Hand();
        if (!hand) return false;
        for (const Engine::GameObject* child : hand->Owner().Children()) {
            if (child->Name() != picture) continue;
            return child->ActiveInHierarchy() && child->GetComponent<Engine::SpriteRenderer>()->color.a > 0.0f;
        }
        return false;
    }
    static bool Near(Engine::Vec2 a, Engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < NEAR; }
    // Runs frames until the hand's fingertip is at `at` (false when it never gets there).
    bool FingertipReaches(Engine::Vec2 at, int limit) {
        return game.FramesUntil([&] { return Hand() && Near(Hand()->Fingertip(), at); }, limit);
    }
};

TEST_P(TeachingHandTest, OnAFreshProfileTheHandLoopsTheFirstMoveOfTheSolution) {
    const TaughtLevel& taught = GetParam();
    Open(taught.level);
    TeachingHand* hand = Hand();
    ASSERT_NE(hand, nullptr) << "shown from the first frame, while the tiles grow in";
    EXPECT_TRUE(hand->Showing());
    const Engine::Vec2 from = Cell(taught.fromColumn, taught.fromRow);
    const Engine::Vec2 to = Cell(taught.toColumn, taught.toRow);
    EXPECT_TRUE(Near(hand->Fingertip(), from)) << "starts on the tile of the first move";

    const bool tap = taught.fromColumn == taught.toColumn && taught.fromRow == taught.toRow;
    const float loop = tap ? TeachingHand::TAP_LOOP : TeachingHand::SLIDE_LOOP;
    const int loopFrames = static_cast<int>(std::lround(loop * 60.0f));
    bool drawn = false, copyDrawn = false, pressedDown = false, leftFrom = false;
    for (int frame = 0; frame < loopFrames; ++frame) {
        game.Frames(1);
        drawn = drawn || Drawn();
        copyDrawn = copyDrawn || Drawn("TileCopy");
        pressedDown = pressedDown || hand->Owner().GetTransform().LocalScale().x < 1.0f;
        leftFrom = leftFrom || !Near(hand->Fingertip(), from);
        if (!tap && Near(hand->Fingertip(), to)) break;
    }
    EXPECT_TRUE(drawn) << "fades in within the first loop";
    EXPECT_TRUE(copyDrawn) << "with the faint copy of the tile";
    if (tap) {
        EXPECT_TRUE(pressedDown) << "the tap presses the hand down";
        EXPECT_FALSE(leftFrom) << "a tap stays on its tile";
    } else {
        EXPECT_TRUE(Near(hand->Fingertip(), to)) << "carries the tile to its free neighbour cell";
    }
    EXPECT_TRUE(FingertipReaches(from, loopFrames + 5)) << "and starts over";
    EXPECT_TRUE(FingertipReaches(tap ? from : to, loopFrames + 5)) << "for a second loop";
    EXPECT_EQ(game.Prefs().HasKey(taught.doneKey), false) << "nothing is stored before the win";
}

TEST_P(TeachingHandTest, TheFirstPressOnTheBoardStopsItAlsoDuringTheGrowIn) {
    const TaughtLevel& taught = GetParam();
    for (const int pressAt : {5, 90}) {
        SCOPED_TRACE(pressAt);
        Open(taught.level);
        ASSERT_NE(Hand(), nullptr);
        game.Frames(pressAt);
        game.Press(EMPTY_CELL);
        game.Frames(1);
        game.Release(EMPTY_CELL);
        game.Frames(1);
        ASSERT_NE(Hand(), nullptr) << "waits for the win to remember the lesson";
        EXPECT_FALSE(Hand()->Showing());
        EXPECT_FALSE(Drawn());
        EXPECT_FALSE(Drawn("TileCopy"));
        game.Frames(200);
        EXPECT_FALSE(Drawn() || Drawn("TileCopy")) << "does not come back in this visit";
    }
}

TEST_P(TeachingHandTest, APressOffTheBoardLeavesItPlaying) {
    Open(GetParam().level);
    game.Frames(10);
    game.Press({0.0f, -3.6f});  // below the board, above the bottom bar
    game.Frames(1);
    game.Release({0.0f, -3.6f});
    game.Frames(30);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Hand()->Showing());
    EXPECT_TRUE(Drawn());
}

TEST_P(TeachingHandTest, AWonLevelNeverShowsItAgainAndAnUnwonOneDoes) {
    const TaughtLevel& taught = GetParam();
    Open(taught.level);
    game.Frames(20);
    game.Press(EMPTY_CELL);
    game.Frames(1);
    game.Release(EMPTY_CELL);
    game.Frames(1);
    ASSERT_FALSE(Hand()->Showing());

    Open(taught.level);
    ASSERT_NE(Hand(), nullptr) << "left unwon: the next visit teaches again";
    EXPECT_TRUE(Hand()->Showing());

    game.Frames(60);
    const Engine::Vec2 from = Cell(taught.fromColumn, taught.fromRow);
    if (taught.fromColumn == taught.toColumn) {
        for (int turn = 0; turn < 3; ++turn) {
            Tap(from);
            game.Frames(40);
        }
    } else {
        Swipe(from, Cell(taught.toColumn, taught.toRow));
    }
    ASSERT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 400)) << "the level is won";
    game.Frames(1);
    EXPECT_EQ(Hand(), nullptr) << "gone with the win";
    EXPECT_EQ(game.Prefs().GetInt(taught.doneKey), 1);

    Open(taught.level);
    game.Frames(60);
    EXPECT_EQ(Hand(), nullptr) << "the next visit shows no hand";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, TeachingHandTest, ::testing::ValuesIn(TAUGHT),
                         [](const auto& test) { return std::string(test.param.level).substr(0, 2); });

class TeachingLevels : public PuzzleFixture {};

TEST_F(TeachingLevels, OnlyTheFirstLevelOfEachModeTeaches) {
    for (const char* level : {"LP1_level-2", "LP2_level-1", "RP1_level-2", "RP2_level-1"}) {
        ASSERT_TRUE(game.Load(level));
        game.Frames(5);
        EXPECT_EQ(game.World().Find("TeachingHand"), nullptr) << level;
    }
    game.Prefs().SetInt("TeachingDone_LP", 1);
    ASSERT_TRUE(game.Load("LP1_level-1"));
    game.Frames(5);
    EXPECT_EQ(game.World().Find("TeachingHand"), nullptr) << "a player who won it once";
    ASSERT_TRUE(game.Load("RP1_level-1"));
    game.Frames(5);
    EXPECT_NE(game.World().Find("TeachingHand"), nullptr) << "each mode keeps its own lesson";
}

}  // namespace
