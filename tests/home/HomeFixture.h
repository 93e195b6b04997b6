// Fixture of the home tests: the real game started from its start-up scene on a screen of a
// chosen size, with the consent question answered before (so taps reach home), the UI laid out
// every frame as in a drawn game, and the parts of the intro at hand.
#pragma once

#include "home/GhostAnimatorController.h"
#include "home/HomeUiManager.h"
#include "home/StartButtonsController.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HomeFixture : public ::testing::Test {
protected:
    // Makes the game for a `width` x `height` screen, not started yet.
    void MakeGame(int width, int height);
    // Starts the game (made for 1080 x 1920 unless MakeGame came first) and runs until the home
    // scene is up (the intro has just begun).
    void StartHome();

    Engine::GameObject* Find(const std::string& name) { return game->World().Find(name); }
    UITemplate::GhostAnimatorController& Ghost();
    UITemplate::HomeUiManager& Home();
    UITemplate::StartButtonsController& Buttons();
    // Whether the waiting mascot is up.
    bool WaitingMascotUp();
    // Whether the start button `name` has received its reveal (its animator left "hide").
    bool Revealed(const std::string& name);

    std::unique_ptr<TestSupport::GameHarness> game;
    TestSupport::LogGuard log;
};
