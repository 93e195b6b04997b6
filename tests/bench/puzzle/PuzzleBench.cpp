// The puzzle's costs in the real game: building the largest shipped (6x6) level scene and running
// LoadLevel on it, one frame of play while the ball rolls, and the first second of a full board
// up to the largest a level file may hold.
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "support/FixtureLevel.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

#include <string>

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

// A board of side x side cells, every one holding a tile but the last: the start and the goal in
// the top row, straights everywhere else.
std::string FullBoard(int side) {
    std::string text;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const bool last = row == side - 1 && column == side - 1;
            text += row == 0 && column == 0 ? "S0" : row == 0 && column == side - 1 ? "G0" : last ? "." : "I0";
            text += column + 1 < side ? " " : "";
        }
        text += row + 1 < side ? "\n" : "";
    }
    return text;
}

// The first second of a full board, up to the largest side a level file may have (12): the
// frames while its tiles grow in and settle.
void FirstSecondOfAFullBoard(benchmark::State& state) {
    TestSupport::GameHarness game;
    const Levels::Level level = TestSupport::FixtureLevel(FullBoard(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        game.LoadLevelFixture(level);
        state.ResumeTiming();
        game.Frames(60);
    }
}
BENCHMARK(FirstSecondOfAFullBoard)->Arg(6)->Arg(8)->Arg(Levels::Board::MAX_SIDE)->Unit(benchmark::kMillisecond);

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
