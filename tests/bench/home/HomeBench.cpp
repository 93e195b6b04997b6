// What home's moving parts cost a frame (goal: under 0.2 ms each): the same frame of the home
// scene, with the UI's layout pass, at rest and while the intro replays (the mascot's set-up
// steps, its flight and the buttons popping in), and with the daily wheel's screen open at rest
// and while the wheel turns. The difference to the matching resting frame is the cost.
#include "home/DailyWheel.h"
#include "home/HomeUiManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiLayout.h"
#include "profile/LocalClock.h"
#include "profile/Scores.h"
#include "support/GameHarness.h"
#include "ui_state/GameManager.h"

#include <benchmark/benchmark.h>

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;

// The real game at home past its first intro, laid out every frame as a drawn frame lays it out.
// The last spin is today, so the wheel does not open by itself over home while it is measured.
class HomeFrame {
public:
    HomeFrame() {
        _game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);  // no consent question
        _up = _game.Load("Startup") && _game.FramesUntil([] { return GameManager::GameState() == GameState::Home; }, 10);
        if (!_up) return;
        UITemplate::Scores::Instance().SetLastSpin(UITemplate::LocalClock::Now());
        _up = _game.UntilHomeUp();
        for (int i = 0; _up && i < 600; ++i) Run();  // past the mascot's first idle bobs
    }
    // Whether home came up; a benchmark stops with an error otherwise.
    bool Up() const { return _up; }
    void Run() {
        _game.Frames(1);
        _layout.Run(_game.World(), {static_cast<float>(Engine::Application::ScreenWidth()),
                                    static_cast<float>(Engine::Application::ScreenHeight())});
    }
    TestSupport::GameHarness& Game() { return _game; }

private:
    TestSupport::GameHarness _game;
    Engine::UiLayout _layout;
    bool _up = false;
};

// Starts the intro again, as five taps on home do; false when home's panel is not shown.
bool ReplayIntro(HomeFrame& frame) {
    auto* home = frame.Game().World().FindObjectOfType<UITemplate::HomeUiManager>();
    Engine::Animator* animator = home ? home->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) return false;
    animator->SetTrigger(UITemplate::HomeUiManager::INTRO_TRIGGER);
    return true;
}

// Opens the wheel's screen over home and lets it grow in; null when it did not open.
UITemplate::DailyWheel* OpenWheel(HomeFrame& frame) {
    GameManager::SetGameState(GameState::Wheel);
    UITemplate::DailyWheel* wheel = nullptr;
    frame.Game().FramesUntil([&] {
        Engine::GameObject* panel = frame.Game().World().Find("WheelPanel");
        wheel = panel ? panel->GetComponent<UITemplate::DailyWheel>() : nullptr;
        return wheel && !GameManager::BlockChangeGameState();
    }, 120);
    return wheel;
}

// Starts a spin; the last one is forgotten first so that one is due.
void Spin(UITemplate::DailyWheel& wheel) {
    UITemplate::Scores::Instance().SetLastSpin(UITemplate::DateTime::MinValue());
    wheel.OnSpinBtn();
}

void HomeFrameAtRest(benchmark::State& state) {
    HomeFrame frame;
    if (!frame.Up()) return state.SkipWithError("home did not come up");
    for (auto _ : state) frame.Run();
}
BENCHMARK(HomeFrameAtRest)->Unit(benchmark::kMicrosecond);

// The intro and the buttons' reveal take about 130 frames; it starts again every 130 frames, so
// every timed frame belongs to it.
void HomeFrameDuringTheIntro(benchmark::State& state) {
    constexpr int INTRO_FRAMES = 130;
    HomeFrame frame;
    if (!frame.Up()) return state.SkipWithError("home did not come up");
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % INTRO_FRAMES == 0 && !ReplayIntro(frame)) return state.SkipWithError("home's panel went");
        frame.Run();
    }
}
BENCHMARK(HomeFrameDuringTheIntro)->Unit(benchmark::kMicrosecond);

void WheelScreenFrameAtRest(benchmark::State& state) {
    HomeFrame frame;
    if (!frame.Up() || !OpenWheel(frame)) return state.SkipWithError("the wheel's screen did not open");
    for (auto _ : state) frame.Run();
}
BENCHMARK(WheelScreenFrameAtRest)->Unit(benchmark::kMicrosecond);

// Every timed frame belongs to a spin: the wheel is spun again, untimed, whenever one has paid out.
void WheelScreenFrameWhileTheWheelTurns(benchmark::State& state) {
    HomeFrame frame;
    UITemplate::DailyWheel* wheel = frame.Up() ? OpenWheel(frame) : nullptr;
    if (!wheel) return state.SkipWithError("the wheel's screen did not open");
    for (auto _ : state) {
        if (!wheel->Spinning()) {
            state.PauseTiming();
            Spin(*wheel);
            state.ResumeTiming();
            if (!wheel->Spinning()) return state.SkipWithError("the wheel did not turn");
        }
        frame.Run();
    }
}
BENCHMARK(WheelScreenFrameWhileTheWheelTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
