/*
 * Starts a real game for the home tests and finds the intro's parts in its world. A test that
 * needs its own screen size or preferences calls MakeGame first, and StartHome keeps that game.
 * The lookups search afresh on each call.
 */
#include "HomeFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "profile/GameScores.h"
#include "ui_state/RocketGhostController.h"

void HomeFixture::MakeGame(int width, int height) {
    game = std::make_unique<TestSupport::GameHarness>(width, height);
    game->Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);
}

void HomeFixture::StartHome() {
    if (!game) MakeGame(1080, 1920);
    ASSERT_TRUE(game->Load("Startup"));
    ASSERT_TRUE(game->FramesUntil([&] {
        return Engine::SceneManager::ActiveSceneName() == "HomeScene" && game->World().FindObjectOfType<UITemplate::HomeUiManager>();
    }, 10)) << "the home panel comes up";
    game->LayOutUi();
}

UITemplate::GhostAnimatorController& HomeFixture::Ghost() {
    // Needs the home scene up, since the result of the search is dereferenced as it is.
    return *game->World().FindObjectOfType<UITemplate::GhostAnimatorController>();
}
UITemplate::HomeUiManager& HomeFixture::Home() { return *game->World().FindObjectOfType<UITemplate::HomeUiManager>(); }
UITemplate::StartButtonsController& HomeFixture::Buttons() {
    return *game->World().FindObjectOfType<UITemplate::StartButtonsController>();
}

bool HomeFixture::WaitingMascotUp() { return game->World().FindObjectOfType<UITemplate::RocketGhostController>() != nullptr; }

bool HomeFixture::Revealed(const std::string& name) {
    const Engine::GameObject* button = Find(name);
    // A button that is not found counts as not revealed, so tests can poll this.
    return button && button->GetComponent<Engine::Animator>()->IsInState("show");
}
