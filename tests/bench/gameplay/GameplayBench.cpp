// What the coin display's count and a hint's reveal cost a frame of a level (goal: under 0.05 ms
// each): the same level frame, with the UI's layout pass that rebuilds changed labels, while
// nothing happens, while the bar's balance counts, and while a hint reveals the solution; the
// difference to the quiet frame is the cost.
#include "platform/app/Application.h"
#include "platform/ui/UiLayout.h"
#include "profile/Scores.h"
#include "puzzle/LevelNavigation.h"
#include "support/GameHarness.h"
#include "ui_state/GameEvents.h"

#include <benchmark/benchmark.h>

namespace {

// A frame of LP1_level-1 after its grow-in, laid out as a drawn frame lays it out.
class LevelFrame {
public:
    LevelFrame() { Restart(); }
    // The level loaded afresh and past its grow-in.
    void Restart() {
        LevelNavigation::levelMode = "LP";
        LevelNavigation::currentPack = 1;
        LevelNavigation::currentLevel = 1;
        _game.Load("LP1_level-1");
        _game.Frames(120);
        Run();
    }
    void Run() {
        _game.Frames(1);
        _layout.Run(_game.World(), {static_cast<float>(Engine::Application::ScreenWidth()),
                                    static_cast<float>(Engine::Application::ScreenHeight())});
    }

private:
    TestSupport::GameHarness _game;
    Engine::UiLayout _layout;
};

void LevelFrameWithTheBalanceStill(benchmark::State& state) {
    LevelFrame frame;
    for (auto _ : state) frame.Run();
}
BENCHMARK(LevelFrameWithTheBalanceStill)->Unit(benchmark::kMicrosecond);

// The balance swings between 50 and 65 every second, so a count runs in every frame.
void LevelFrameWhileTheCoinsCount(benchmark::State& state) {
    LevelFrame frame;
    UITemplate::GameScores& profile = UITemplate::Scores::Instance();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 60 == 0) profile.SetCoin(profile.Coin() == 50 ? 65 : 50);
        frame.Run();
    }
}
BENCHMARK(LevelFrameWhileTheCoinsCount)->Unit(benchmark::kMicrosecond);

// A hint reveals the level's six pieces a tenth of a second apart (about 36 frames); the level
// is loaded afresh, untimed, before each hint, so every timed frame belongs to a reveal.
void LevelFrameWhileAHintReveals(benchmark::State& state) {
    constexpr int REVEAL_FRAMES = 36;
    LevelFrame frame;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % REVEAL_FRAMES == 0) {
            state.PauseTiming();
            frame.Restart();
            UITemplate::GameEvents::HintAction();
            state.ResumeTiming();
        }
        frame.Run();
    }
}
BENCHMARK(LevelFrameWhileAHintReveals)->Unit(benchmark::kMicrosecond);

}  // namespace
