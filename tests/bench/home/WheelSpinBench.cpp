// What the daily wheel's spin costs a frame (goal: under 0.2 ms): the home scene's frame with the
// wheel screen open, laid out as a drawn frame lays it out, while the wheel rests and while it
// turns; the difference to the resting frame is the spin's cost. Every timed frame of the second
// belongs to a spin: the wheel is spun again, untimed, whenever one has paid out.
#include "home/DailyWheel.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiLayout.h"
#include "profile/LastSpinPreference.h"
#include "profile/Scores.h"
#include "support/GameHarness.h"
#include "ui_state/GameManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class WheelScreen {
public:
    WheelScreen() {
        _game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);
        _game.Load("Startup");
        // Asked for until it opens: home's intro holds state changes while it plays.
        _game.FramesUntil(
            [this] {
                UITemplate::GameManager::SetGameState(UITemplate::GameState::Wheel);
                return _game.World().Find("WheelPanel") != nullptr;
            },
            20 * 60);
        _game.Frames(60);
        Engine::GameObject* panel = _game.World().Find("WheelPanel");
        _wheel = panel ? panel->GetComponent<UITemplate::DailyWheel>() : nullptr;
        if (!_wheel) std::abort();  // no wheel screen: nothing to measure
    }
    // Starts a spin (a spin is made due first: the last one is forgotten).
    void Spin() {
        UITemplate::Scores::Instance().SetLastSpin(UITemplate::DateTime::MinValue());
        _wheel->OnSpinBtn();
    }
    bool Spinning() const { return _wheel->Spinning(); }
    void Run() {
        _game.Frames(1);
        _layout.Run(_game.World(), {static_cast<float>(Engine::Application::ScreenWidth()),
                                    static_cast<float>(Engine::Application::ScreenHeight())});
    }

private:
    TestSupport::GameHarness _game;
    Engine::UiLayout _layout;
    UITemplate::DailyWheel* _wheel = nullptr;
};

void WheelScreenFrameAtRest(benchmark::State& state) {
    WheelScreen screen;
    for (auto _ : state) screen.Run();
}
BENCHMARK(WheelScreenFrameAtRest)->Unit(benchmark::kMicrosecond);

void WheelScreenFrameWhileTheWheelTurns(benchmark::State& state) {
    WheelScreen screen;
    for (auto _ : state) {
        if (!screen.Spinning()) {
            state.PauseTiming();
            screen.Spin();
            state.ResumeTiming();
        }
        screen.Run();
    }
}
BENCHMARK(WheelScreenFrameWhileTheWheelTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
