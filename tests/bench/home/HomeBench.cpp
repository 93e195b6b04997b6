// What the home intro costs a frame (goal: under 0.2 ms): the same home frame, with the UI's
// layout pass, while home is at rest and while the intro replays (the mascot's set-up steps,
// its flight and the buttons popping in); the difference to the resting frame is the cost.
#include "home/HomeUiManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiLayout.h"
#include "profile/GameScores.h"
#include "profile/LastSpinPreference.h"
#include "profile/LocalClock.h"
#include "support/GameHarness.h"

#include <benchmark/benchmark.h>

namespace {

// Home past its first intro and the mascot's idle bobs, laid out as a drawn frame lays it out.
class HomeFrame {
public:
    HomeFrame() {
        _game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);  // no consent question
        // Today's spin is done, so the daily wheel does not open over home.
        _game.Prefs().SetString(UITemplate::LastSpinPreference::KEY, UITemplate::LocalClock::Now().ToIsoString());
        _game.Load("Startup");
        _game.Frames(2);
        for (int i = 0; i < 600; ++i) Run();
    }
    void Run() {
        _game.Frames(1);
        _layout.Run(_game.World(), {static_cast<float>(Engine::Application::ScreenWidth()),
                                    static_cast<float>(Engine::Application::ScreenHeight())});
    }
    // Starts the intro again, as five taps on home do.
    void ReplayIntro() {
        auto* home = _game.World().FindObjectOfType<UITemplate::HomeUiManager>();
        home->GetComponent<Engine::Animator>()->SetTrigger(UITemplate::HomeUiManager::INTRO_TRIGGER);
    }

private:
    TestSupport::GameHarness _game;
    Engine::UiLayout _layout;
};

void HomeFrameAtRest(benchmark::State& state) {
    HomeFrame frame;
    for (auto _ : state) frame.Run();
}
BENCHMARK(HomeFrameAtRest)->Unit(benchmark::kMicrosecond);

// The intro and the buttons' reveal take about 130 frames; it starts again every 130 frames, so
// every timed frame belongs to it.
void HomeFrameDuringTheIntro(benchmark::State& state) {
    constexpr int INTRO_FRAMES = 130;
    HomeFrame frame;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % INTRO_FRAMES == 0) frame.ReplayIntro();
        frame.Run();
    }
}
BENCHMARK(HomeFrameDuringTheIntro)->Unit(benchmark::kMicrosecond);

}  // namespace
