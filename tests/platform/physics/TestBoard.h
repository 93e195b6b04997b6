// A playing board built in a PhysicsWorld the way the game lays out a level, shared by the
// physics tests and benchmarks: tiles on cells 1.06 apart (kinematic 1 x 1 boxes at z 0, each
// with circle triggers at its left and right edge midpoints), a static trigger rectangle of
// 0.96 x 0.96 behind every cell at z 1, and a ball (kinematic circle trigger) on the first tile.
#pragma once

#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <cstdint>
#include <vector>

namespace PhysicsTest {

class TestBoard {
public:
    static constexpr float PITCH = 1.06f;
    static constexpr float TILE_SIZE = 1.0f;
    static constexpr float CELL_SIZE = PITCH - 0.1f;
    static constexpr float CONNECTION_RADIUS = 0.1f;
    static constexpr float BALL_RADIUS = 0.2f;
    static constexpr float CELL_Z = 1.0f;

    // User values, so that events and queries can be read back as board parts.
    static uint64_t TileValue(int tile) { return 1000 + tile; }
    static uint64_t CellValue(int cell) { return 2000 + cell; }
    // `end` 0 is the left edge, 1 the right edge.
    static uint64_t ConnectionValue(int tile, int end) { return 3000 + 2 * tile + end; }
    static constexpr uint64_t BALL_VALUE = 9000;

    // A `size` x `size` board; every cell holds a tile except `emptyCell` (-1: none empty).
    // Tile n stands on the n-th filled cell in row order.
    TestBoard(int size, int emptyCell);

    // Centre of cell (column, row); rows grow downwards from the board origin (0, 0).
    static Engine::Vec2 CellCenter(int column, int row);
    Engine::Vec2 CellCenter(int cell) const { return CellCenter(cell % _size, cell / _size); }

    // Moves tile `tile` to `position` at z 0, unturned.
    void PlaceTile(int tile, Engine::Vec2 position);

    Engine::PhysicsWorld world;
    std::vector<Engine::BodyId> tiles;
    std::vector<Engine::ShapeId> tileBoxes;
    std::vector<std::array<Engine::ShapeId, 2>> connections;
    std::vector<Engine::ShapeId> cells;
    Engine::BodyId ball;
    Engine::ShapeId ballShape;

private:
    void AddCell(int cell);
    void AddTile(Engine::Vec2 position);

    int _size;
};

}  // namespace PhysicsTest
