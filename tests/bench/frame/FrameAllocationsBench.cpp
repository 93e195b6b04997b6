// Heap allocations in a steady frame of the real game (goal: none): the whole frame the program
// runs (clock, world step, the sprite and UI drawing into the frame recorder, and the software
// renderer when the picture changed), on home waiting for input, on a level with the board still,
// on a level while the ball rolls, and on the level grid. Each scene is warmed up first (textures,
// glyphs and buffers reach their size); the counters are allocations per measured frame.
#include "AllocationCounter.h"

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/TextureCache.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/Tile.h"
#include "support/FixtureLevel.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int WARM_UP_FRAMES = 120;
// A fixed number of measured frames keeps the counts the same in every run.
constexpr int MEASURED_FRAMES = 30;

// The game drawn headless at the phone reference size, as the window draws it.
struct DrawnGame {
    DrawnGame() { game.DrawInto(*renderer, textures); }

    std::unique_ptr<Engine::HeadlessRenderer> renderer = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache textures{*renderer};
    TestSupport::GameHarness game;
};

// One frame of `game`, with the allocations it made added to `allocations`.
void CountedFrame(TestSupport::GameHarness& game, uint64_t& allocations) {
    const uint64_t before = Bench::AllocationCount();
    game.Frames(1);
    allocations += Bench::AllocationCount() - before;
}

// The counters, and an error (which the check of this benchmark in the suite looks for) when a
// steady frame allocated.
void Report(benchmark::State& state, uint64_t allocations, uint64_t frames) {
    state.counters["allocations_per_frame"] =
        frames == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(frames);
    if (frames == 0) state.SkipWithError("no frame was measured");
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}

// Loads `scene`, lets it settle, then counts the allocations of each timed frame.
void SteadyFrames(benchmark::State& state, const std::string& scene) {
    DrawnGame drawn;
    if (!drawn.game.Load(scene) || !drawn.game.UntilSettled()) std::abort();
    drawn.game.Frames(WARM_UP_FRAMES);
    uint64_t allocations = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        CountedFrame(drawn.game, allocations);
        ++frames;
    }
    Report(state, allocations, frames);
}

void HomeWaiting(benchmark::State& state) { SteadyFrames(state, "HomeScene"); }
BENCHMARK(HomeWaiting)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

void LevelGrid(benchmark::State& state) {
    LevelNavigation::levelMode = "LP";
    LevelNavigation::currentPack = 1;
    SteadyFrames(state, "SelectLevel");
}
BENCHMARK(LevelGrid)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

void LevelWithTheBoardStill(benchmark::State& state) {
    LevelNavigation::levelMode = "LP";
    LevelNavigation::currentPack = 1;
    LevelNavigation::currentLevel = 1;
    SteadyFrames(state, "LP1_level-1");
}
BENCHMARK(LevelWithTheBoardStill)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

// A level whose track is whole from the start: the first finished move (a swipe on a fixed tile
// will do) sends the ball along the top row of the largest board, about forty frames.
Levels::Level LongRoll() {
    std::string board = "S0 I0f I0f I0f I0f I0f I0f I0f I0f I0f I0f G0";
    for (int row = 1; row < 12; ++row) board += "\n.  .   .   .   .   .   .   .   .   .   .   .";
    return TestSupport::FixtureLevel(board);
}

// Swipes down from a fixed straight of the track, which stays where it is.
void SwipeOnAFixedTile(TestSupport::GameHarness& game) {
    for (const Tile* tile : game.World().FindObjectsOfType<Tile>()) {
        if (!tile->isFixed || tile->isStartTile || tile->isGoalTile) continue;
        const Engine::Vec3 at = tile->GetTransform().Position();
        game.Press({at.x, at.y});
        game.Frames(1);
        game.Move({at.x, at.y - 0.3f});
        game.Frames(1);
        game.Release({at.x, at.y - 0.3f});
        return;
    }
    std::abort();
}

bool Rolling(TestSupport::GameHarness& game) {
    GameManager* manager = game.World().FindObjectOfType<GameManager>();
    const Ball* ball = manager ? manager->CurrentBoard().ballScript.Get() : nullptr;
    return ball && ball->move;
}

// Only frames that begin and end with the ball under way count (the arrival plays a sound and
// records the win); after a first roll, the level is loaded afresh, untimed, whenever a roll ends.
void LevelWhileTheBallRolls(benchmark::State& state) {
    DrawnGame drawn;
    TestSupport::GameHarness& game = drawn.game;
    const Levels::Level level = LongRoll();
    auto startRoll = [&] {
        if (!game.LoadLevelFixture(level)) std::abort();
        game.Frames(WARM_UP_FRAMES);
        SwipeOnAFixedTile(game);
        if (!game.FramesUntil([&] { return Rolling(game); }, WARM_UP_FRAMES)) std::abort();
        game.Frames(1);  // the frame the roll begins sets its waypoints up
    };
    startRoll();
    game.FramesUntil([&] { return !Rolling(game); }, WARM_UP_FRAMES);  // the first roll sizes the buffers
    startRoll();
    uint64_t allocations = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        if (!Rolling(game)) {
            state.PauseTiming();
            startRoll();
            state.ResumeTiming();
        }
        uint64_t frameAllocations = 0;
        CountedFrame(game, frameAllocations);
        if (Rolling(game)) {
            allocations += frameAllocations;
            ++frames;
        }
    }
    Report(state, allocations, frames);
}
BENCHMARK(LevelWhileTheBallRolls)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

}  // namespace
