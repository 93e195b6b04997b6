// The point query: the shape nearest the viewer (smallest world z) that contains the point,
// the one created last among equal depths, with the trigger and layer filters. The board cases
// are the game's: a tile at z 0 covers its cell's rectangle at z 1 until it moves away.
#include "TestBoard.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Engine::BodyDef;
using Engine::PhysicsWorld;
using Engine::PointQueryFilter;
using Engine::ShapeDef;
using Engine::Vec2;
using PhysicsTest::TestBoard;

// The arrange callback runs on a freshly built board before the query, so a case describes only
// how it differs from the starting layout. An empty `expected` means that no shape may answer.
struct BoardQueryCase {
    const char* name;
    std::function<void(TestBoard&)> arrange;
    Vec2 point;
    PointQueryFilter filter;
    std::optional<uint64_t> expected;
};

// A 3 x 3 board spans x 0 to 3.18 and y 0 to -3.18, so a tile placed here leaves every cell and
// every queried point.
const Vec2 FAR_AWAY{50.0f, 50.0f};
const PointQueryFilter ALL{};
// The mask keeps all 32 layer bits, and the false flag leaves triggers out.
const PointQueryFilter SOLIDS_ONLY{0xFFFFFFFFu, false};
// Only bit 0 is cleared and triggers stay in. The board sets no layer on its shapes, so its case
// relies on their default being layer 0.
const PointQueryFilter NO_LAYER_0{0xFFFFFFFEu, true};

void Nothing(TestBoard&) {}

Vec2 Plus(Vec2 point, Vec2 delta) { return point + delta; }

TEST(PointQuery, AnswersTheFrontMostShapeOnTheBoard) {
    // 3 x 3 cells; tiles 0..7 on cells 0..7, cell 8 empty; the ball stands on tile 0.
    const Vec2 cell4 = TestBoard::CellCenter(1, 1);
    // Cells count along rows: column 1, row 2 is 2 * 3 + 1 = cell 7.
    const Vec2 cell7 = TestBoard::CellCenter(1, 2);
    const Vec2 cell8 = TestBoard::CellCenter(2, 2);
    // Offsets are measured from the centre of tile 4, whose box ends at 0.5 and whose right
    // connection circle covers 0.4 to 0.6. At 0.45 both contain the point, and the circle wins as
    // the later shape. At PITCH / 2 = 0.53 the point lies between the tile boxes but inside two
    // circles, since tile 5's left one covers 0.46 to 0.66. Raised by 0.3 it clears both circles,
    // and it also falls between the cell rectangles, which end at 0.48 and resume at 0.58.
    const BoardQueryCase cases[] = {
        {"a tile at z 0 answers over its cell at z 1", Nothing, cell4, ALL, TestBoard::TileValue(4)},
        {"with the tile moved away the cell answers", [](TestBoard& b) { b.PlaceTile(4, FAR_AWAY); }, cell4, ALL,
         TestBoard::CellValue(4)},
        {"the empty cell answers with its rectangle", Nothing, cell8, ALL, TestBoard::CellValue(8)},
        {"a tile slid onto the empty cell answers there", [](TestBoard& b) { b.PlaceTile(7, b.CellCenter(8)); }, cell8,
         ALL, TestBoard::TileValue(7)},
        {"and the cell it left answers with its rectangle", [](TestBoard& b) { b.PlaceTile(7, b.CellCenter(8)); }, cell7,
         ALL, TestBoard::CellValue(7)},
        {"the ball at z -0.5 answers in front of its tile", Nothing, TestBoard::CellCenter(0, 0), ALL,
         TestBoard::BALL_VALUE},
        {"a connection point answers over its own tile's edge (same z, created later)", Nothing,
         Plus(cell4, {0.45f, 0.0f}), ALL, TestBoard::ConnectionValue(4, 1)},
        {"between two tiles the later tile's connection point answers", Nothing,
         Plus(cell4, {TestBoard::PITCH / 2, 0.0f}), ALL, TestBoard::ConnectionValue(5, 0)},
        {"a gap between tiles and cells answers nothing", Nothing, Plus(cell4, {TestBoard::PITCH / 2, 0.3f}), ALL,
         std::nullopt},
        {"without triggers the empty cell answers nothing", Nothing, cell8, SOLIDS_ONLY, std::nullopt},
        {"without triggers a tile still answers", Nothing, cell4, SOLIDS_ONLY, TestBoard::TileValue(4)},
        {"a layer mask without layer 0 answers nothing", Nothing, cell4, NO_LAYER_0, std::nullopt},
    };
    for (const BoardQueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own board, because arranging moves tiles and would change the
        // answers of later cases.
        TestBoard board(3, 8);
        c.arrange(board);
        EXPECT_EQ(board.world.QueryPoint(c.point, c.filter), c.expected);
    }
}

// The depth that counts is the body's z plus the shape's offset. In the last case the first shape
// stands at 1.0 - 1.5 = -0.5, in front of the second at 0. The expected number is the user value,
// 1 or 2, of the winning shape.
struct DepthCase {
    const char* name;
    float bodyZFirst;
    float zOffsetFirst;
    float bodyZSecond;
    std::optional<uint64_t> expected;
};

TEST(PointQuery, SmallestZWinsAndEqualZGoesToTheShapeCreatedLast) {
    const DepthCase cases[] = {
        {"nearer shape created first", 0.0f, 0.0f, 1.0f, 1},
        {"nearer shape created last", 1.0f, 0.0f, 0.0f, 2},
        {"equal depth: created last", 0.0f, 0.0f, 0.0f, 2},
        {"negative depth is nearer still", -2.0f, 0.0f, -1.0f, 1},
        {"the shape's z offset counts", 1.0f, -1.5f, 0.0f, 1},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyDef first;
        first.z = c.bodyZFirst;
        ShapeDef firstShape = ShapeDef::Box({1.0f, 1.0f});
        firstShape.zOffset = c.zOffsetFirst;
        firstShape.userValue = 1;
        // This shape must be created before the second one, as the equal-depth case expects the
        // later shape, 2, to win.
        world.CreateShape(world.CreateBody(first), firstShape);
        BodyDef second;
        second.z = c.bodyZSecond;
        ShapeDef secondShape = ShapeDef::Circle(0.5f);
        secondShape.userValue = 2;
        world.CreateShape(world.CreateBody(second), secondShape);

        // The point is 0.14 from the centre, inside both the box (half side 0.5) and the circle
        // (radius 0.5), so depth and creation order alone decide.
        EXPECT_EQ(world.QueryPoint({0.1f, 0.1f}), c.expected);
    }
}

// The turned box holds the points with |x| + |y| up to 0.7071. So 0.65 on the axis is inside,
// while (0.45, 0.45) sums to 0.9 and is outside, although it is within the unturned half side of
// 0.5.
TEST(PointQuery, FollowsTheExactShapeOfATurnedBox) {
    PhysicsWorld world;
    ShapeDef diamond = ShapeDef::Box({1.0f, 1.0f}, {}, 45.0f);
    diamond.userValue = 5;
    world.CreateShape(world.CreateBody({}), diamond);

    EXPECT_EQ(world.QueryPoint({0.65f, 0.0f}), 5u) << "inside the diamond, outside the unturned square";
    EXPECT_EQ(world.QueryPoint({0.45f, 0.45f}), std::nullopt) << "inside the unturned square, outside the diamond";
}

// Nothing calls Step or RecomputeOverlaps here, so the query has to use the positions set by the
// move itself. Tile 2 goes from cell 2 to the empty cell 3, and both cells must answer
// accordingly.
TEST(PointQuery, SeesMovesBeforeAnyRecompute) {
    TestBoard board(2, 3);
    board.PlaceTile(2, board.CellCenter(3));
    EXPECT_EQ(board.world.QueryPoint(board.CellCenter(3)), TestBoard::TileValue(2));
    EXPECT_EQ(board.world.QueryPoint(board.CellCenter(2)), TestBoard::CellValue(2));
}

}  // namespace
