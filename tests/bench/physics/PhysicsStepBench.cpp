// Cost of one physics step on a 6 x 6 level board (36 cell rectangles, tiles with two
// connection-point triggers each, the ball): the common frame with one tile sliding, a frame
// in which nothing moves, the first recompute after loading, and the fall after a win.
#include "TestBoard.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using Engine::BodyType;
using Engine::Vec2;
using PhysicsTest::TestBoard;

constexpr float DT = 1.0f / 60.0f;
constexpr Vec2 GRAVITY{0.0f, -9.81f};
constexpr int SIZE = 6;
constexpr int EMPTY_CELL = SIZE * SIZE - 1;

// Tile 34 slides between its cell and the empty last cell at the game's 15 units per second.
void BM_StepWithOneTileSliding(benchmark::State& state) {
    TestBoard board(SIZE, EMPTY_CELL);
    board.world.RecomputeOverlaps();
    const Vec2 from = board.CellCenter(EMPTY_CELL - 1);
    const Vec2 to = board.CellCenter(EMPTY_CELL);
    const float perFrame = 15.0f * DT / (to.x - from.x);
    float t = 0.0f;
    float direction = 1.0f;
    for (auto _ : state) {
        t += direction * perFrame;
        if (t >= 1.0f || t <= 0.0f) direction = -direction;
        board.PlaceTile(EMPTY_CELL - 1, from + (to - from) * std::min(1.0f, std::max(0.0f, t)));
        benchmark::DoNotOptimize(board.world.Step(DT, GRAVITY));
    }
}
BENCHMARK(BM_StepWithOneTileSliding);

// Every tile is placed again where it stands, as the frame's transform sync does.
void BM_StepWithEveryTilePlacedUnmoved(benchmark::State& state) {
    TestBoard board(SIZE, EMPTY_CELL);
    board.world.RecomputeOverlaps();
    for (auto _ : state) {
        for (int tile = 0; tile < static_cast<int>(board.tiles.size()); ++tile) {
            board.PlaceTile(tile, board.world.Position(board.tiles[tile]));
        }
        benchmark::DoNotOptimize(board.world.Step(DT, GRAVITY));
    }
}
BENCHMARK(BM_StepWithEveryTilePlacedUnmoved);

// Building the board and pairing every shape once, as on loading a level.
void BM_BuildBoardAndFirstRecompute(benchmark::State& state) {
    for (auto _ : state) {
        TestBoard board(SIZE, EMPTY_CELL);
        benchmark::DoNotOptimize(board.world.RecomputeOverlaps());
    }
}
BENCHMARK(BM_BuildBoardAndFirstRecompute);

// After a win every tile is a trigger and falls as a dynamic body, overlapping its neighbours at
// first: the busiest steps there are. One iteration is the first second of the fall (60 steps);
// items per second counts steps.
void BM_FirstSecondOfEveryTileFalling(benchmark::State& state) {
    constexpr int STEPS = 60;
    for (auto _ : state) {
        state.PauseTiming();
        TestBoard board(SIZE, EMPTY_CELL);
        for (size_t tile = 0; tile < board.tiles.size(); ++tile) {
            board.world.SetTrigger(board.tileBoxes[tile], true);
            board.world.SetType(board.tiles[tile], BodyType::Dynamic);
            board.world.ApplyImpulse(board.tiles[tile], {tile % 2 == 0 ? 3.0f : -3.0f, 6.0f});
            board.world.ApplyAngularImpulse(board.tiles[tile], 360.0f);
        }
        board.world.RecomputeOverlaps();
        state.ResumeTiming();
        for (int step = 0; step < STEPS; ++step) benchmark::DoNotOptimize(board.world.Step(DT, GRAVITY));
    }
    state.SetItemsProcessed(state.iterations() * STEPS);
}
BENCHMARK(BM_FirstSecondOfEveryTileFalling)->Unit(benchmark::kMicrosecond);

}  // namespace
