// Builds the board described in TestBoard.h.
#include "TestBoard.h"

namespace PhysicsTest {

using Engine::BodyDef;
using Engine::BodyType;
using Engine::ShapeDef;
using Engine::Vec2;

// Creation order matters, because a point query gives equal depths to the later shape. Tiles are
// numbered without the gap: with cell 4 empty, tile 4 stands on cell 5.
TestBoard::TestBoard(int size, int emptyCell) : _size(size) {
    for (int cell = 0; cell < size * size; ++cell) AddCell(cell);
    for (int cell = 0; cell < size * size; ++cell) {
        if (cell != emptyCell) AddTile(CellCenter(cell));
    }
    BodyDef ballBody;
    ballBody.type = BodyType::Kinematic;
    // A 1 x 1 board whose only cell is empty has no tiles, and front() on an empty vector is
    // undefined, so the ball then goes to the origin.
    ballBody.position = tiles.empty() ? Vec2{} : world.Position(tiles.front());
    ballBody.z = -0.5f;
    ball = world.CreateBody(ballBody);
    ShapeDef ballDef = ShapeDef::Circle(BALL_RADIUS);
    ballDef.isTrigger = true;
    ballDef.userValue = BALL_VALUE;
    ballShape = world.CreateShape(ball, ballDef);
}

// Cell (1, 1) is centred at (1.59, -1.59).
Vec2 TestBoard::CellCenter(int column, int row) { return {PITCH * (column + 0.5f), -PITCH * (row + 0.5f)}; }

// The tile number indexes `tiles` directly, so it must be that of an existing tile.
void TestBoard::PlaceTile(int tile, Vec2 position) { world.SetTransform(tiles[tile], position, 0.0f, 0.0f); }

void TestBoard::AddCell(int cell) {
    BodyDef body;
    body.type = BodyType::Static;
    body.position = CellCenter(cell);
    body.z = CELL_Z;
    const Engine::BodyId id = world.CreateBody(body);
    ShapeDef rectangle = ShapeDef::Box({CELL_SIZE, CELL_SIZE});
    rectangle.isTrigger = true;
    rectangle.userValue = CellValue(cell);
    cells.push_back(world.CreateShape(id, rectangle));
}

// The number is taken before the body is pushed. One entry goes into each of `tiles`, `tileBoxes`
// and `connections`, so the same index fits all three.
void TestBoard::AddTile(Vec2 position) {
    const int tile = static_cast<int>(tiles.size());
    BodyDef body;
    body.type = BodyType::Kinematic;
    body.position = position;
    const Engine::BodyId id = world.CreateBody(body);
    tiles.push_back(id);

    // The box is created before the connection circles, so at equal z the circles answer point
    // queries over it.
    ShapeDef box = ShapeDef::Box({TILE_SIZE, TILE_SIZE});
    box.userValue = TileValue(tile);
    tileBoxes.push_back(world.CreateShape(id, box));

    std::array<Engine::ShapeId, 2> ends;
    for (int end = 0; end < 2; ++end) {
        ShapeDef point = ShapeDef::Circle(CONNECTION_RADIUS, {end == 0 ? -TILE_SIZE / 2 : TILE_SIZE / 2, 0.0f});
        point.isTrigger = true;
        point.userValue = ConnectionValue(tile, end);
        ends[end] = world.CreateShape(id, point);
    }
    connections.push_back(ends);
}

}  // namespace PhysicsTest
