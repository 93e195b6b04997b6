/*
 * Runs the result dialog of a won level as a small timer machine. Start finds the star slots and
 * wires the buttons, then ShowStars sets the last slot to light and starts the wait. Update
 * alternates between StarStep, which lights slot `counter` when the wait is over and stops the
 * timer, and a step that moves `counter` on and restarts it. It ends when `counter` reaches
 * `numStars`.
 */
#include "puzzle/LevelCompletedDialog.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "puzzle/Compliment.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/SoundManager.h"
#include "profile/GamePresets.h"
#include "social/LeaderBoardButtonController.h"
#include "platform/core/FrameWake.h"

#include <algorithm>

namespace {

// Pointers to members, so the table needs no SoundManager object; the order matches the slots,
// first star first.
Engine::AudioClipRef SoundManager::*const STAR_SOUNDS[LevelCompletedDialog::STAR_SLOTS] = {
    &SoundManager::Star1Sound, &SoundManager::Star2Sound, &SoundManager::Star3Sound};

}  // namespace

void LevelCompletedDialog::Start() {
    Engine::World& world = GetWorld();
    for (int i = 0; i < STAR_SLOTS; ++i) {
        // Tags count from 1, so slot 0 is "ui-star-1". A slot that is not found stays null, and
        // StarStep still spends its time step on it.
        Engine::GameObject* slot = world.FindWithTag("ui-star-" + std::to_string(i + 1));
        stars[static_cast<size_t>(i)] = slot;
        emitters[static_cast<size_t>(i)] = slot ? slot->GetComponentInChildren<Engine::ParticleSystem>(true) : nullptr;
    }
    auto bind = [](Engine::Ref<Engine::Button>& button, void (GameManager::*action)()) {
        if (Engine::Button* target = button.Get()) {
            // Captures only the action and looks the manager up at the click, so a click without
            // one does nothing.
            target->onClick.AddListener([action] {
                if (GameManager::instance) (GameManager::instance->*action)();
            });
        }
    };
    bind(_nextLevelButton, &GameManager::PlayNextLevelW);
    bind(_restartButton, &GameManager::RestartLevelW);
    bind(_homeButton, &GameManager::LoadHomeScene);
    ShowGroupBoard();
}

void LevelCompletedDialog::ShowGroupBoard() {
    auto* button = _leaderBoardButton.Get();
    if (!button) return;
    // Pack n of either mode belongs to level group n - 1; a pack beyond the groups has no board.
    const auto& groups = UITemplate::GamePresets::Instance().Difficulties;
    // Pack 1 gives group 0; pack 0 gives -1, which hides the button.
    const int group = LevelNavigation::currentPack - 1;
    const bool grouped = group >= 0 && group < static_cast<int>(groups.size());
    if (grouped) button->SetDifficulty(groups[static_cast<size_t>(group)]);
    button->Owner().SetActive(grouped);
}

void LevelCompletedDialog::ShowStars(int n) {
    if (Compliment* praise = _compliment.Get()) praise->Show(Compliment::ForStars(n));
    // `numStars` is an index, so 0 already means one star; without this return a win with no stars
    // would light the first slot.
    if (n <= 0) return;
    // A fourth slot does not exist: light at most three, whatever the count.
    numStars = std::min(n, STAR_SLOTS) - 1;
    timerEnabled = true;
}

// With three stars `numStars` is 2: slot 0 lights after one wait, then `counter` goes to 1 and 2
// with a wait before each.
void LevelCompletedDialog::Update() {
    if (timerEnabled) {
        StarStep();
    } else if (counter < numStars) {
        ++counter;
        timerEnabled = true;
    }
    // The next star lights on time even when nothing else moves.
    if (timerEnabled) Engine::FrameWake::AfterSeconds(timeStep - timer);
    else if (counter < numStars) Engine::FrameWake::NextFrame();
}

void LevelCompletedDialog::StarStep() {
    timer += Engine::Time::DeltaTime();
    // The first star waits too. Time beyond the step is dropped by the reset below, not carried to
    // the next star.
    if (timer <= timeStep) return;
    const size_t slot = static_cast<size_t>(counter);
    if (Engine::GameObject* image = stars[slot].Get()) {
        Engine::UiImage* picture = image->GetComponent<Engine::UiImage>();
        // A slot already showing the star sprite is neither changed nor given its sound, but its
        // sparkles still play.
        if (picture && !(picture->sprite == star)) {
            picture->sprite = star;
            SoundManager::PlayClip(STAR_SOUNDS[slot]);
        }
    }
    if (Engine::ParticleSystem* emitter = emitters[slot].Get()) emitter->Play();
    timer = 0.0f;
    timerEnabled = false;
}

void LevelCompletedDialog::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelCompletedDialog>([](auto& t) {
        t.Field("star", &LevelCompletedDialog::star)
            .Field("emptyStar", &LevelCompletedDialog::emptyStar)
            .Field("timeStep", &LevelCompletedDialog::timeStep)
            .Field("numStars", &LevelCompletedDialog::numStars)
            .Field("counter", &LevelCompletedDialog::counter)
            .Field("timerEnabled", &LevelCompletedDialog::timerEnabled)
            .Field("_nextLevelButton", &LevelCompletedDialog::_nextLevelButton)
            .Field("_restartButton", &LevelCompletedDialog::_restartButton)
            .Field("_homeButton", &LevelCompletedDialog::_homeButton)
            .Field("_compliment", &LevelCompletedDialog::_compliment)
            .Field("_leaderBoardButton", &LevelCompletedDialog::_leaderBoardButton);
    });
}
