// The real game from its start-up scene to the home screen, with helpers to reach the settings,
// language and consent screens as a player does: real taps through the UI's hit test, and
// waits until a panel's animation has ended (no state change is pending).
#pragma once

#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
class Toggle;
}

class HomeOverlaysFixture : public ::testing::Test {
protected:
    // Records the links the game opens (in `opened`).
    void SetUp() override;

    // Starts the game; a returning player has answered the consent question already (yes,
    // unless the test stored another answer).
    void StartGame(bool returningPlayer = true);
    // Runs frames until no panel transition runs.
    void Settle();
    // A real tap on the active object `name`, then the panels settle.
    void Tap(const std::string& name);
    // From home: the settings button, then the panel has grown in.
    void OpenSettings();
    // The active object `name`, or null.
    Engine::GameObject* Find(const std::string& name);
    // Object `path` below the active object `root`, or null.
    Engine::GameObject* Child(const std::string& root, const std::string& path);
    // The switch of the settings row `row` ("Music", "Sound", "Consent"), or null.
    Engine::Toggle* Switch(const std::string& row);

    TestSupport::GameHarness game;
    TestSupport::LogGuard log;
    std::vector<std::string> opened;
};
