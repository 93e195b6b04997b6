// The puzzle's costs in the real game: building the largest (6x6) level scene and running
// LoadLevel on it, and one frame of play while the ball rolls.
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

namespace {

void LoadLargestLevel(benchmark::State& state) {
    TestSupport::GameHarness game;
    for (auto _ : state) {
        game.Load("LP4_level-40");
        game.Frames(1);  // Start runs LoadLevel
    }
}
BENCHMARK(LoadLargestLevel)->Unit(benchmark::kMillisecond);

// Solves the first level (one slide) so that the ball rolls along five tiles.
void StartRolling(TestSupport::GameHarness& game) {
    game.Load("LP1_level-1");
    game.Frames(60);
    game.Press({1.59f, 1.06f});
    game.Frames(1);
    game.Move({0.53f, 1.06f});
    game.FramesUntil([] { return GameManager::instance->CurrentBoard().ballScript->move; }, 30);
}

void FrameWithTheBallRolling(benchmark::State& state) {
    TestSupport::GameHarness game;
    StartRolling(game);
    for (auto _ : state) {
        if (!GameManager::instance->CurrentBoard().ballScript->move) {
            state.PauseTiming();
            StartRolling(game);
            state.ResumeTiming();
        }
        game.Frames(1);
    }
}
BENCHMARK(FrameWithTheBallRolling)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Going from the level grid into a level and back, as a player does between levels.
void SwitchBetweenLevelGridAndLevel(benchmark::State& state) {
    TestSupport::GameHarness game;
    game.Load("Startup");
    game.Frames(2);
    LevelNavigation::currentPack = 1;
    for (auto _ : state) {
        game.Load("SelectLevel");
        game.Frames(1);
        game.Load("LP1_level-1");
        game.Frames(1);
    }
    state.SetItemsProcessed(state.iterations() * 2);  // two scene loads per iteration
}
BENCHMARK(SwitchBetweenLevelGridAndLevel)->Unit(benchmark::kMillisecond);

}  // namespace
