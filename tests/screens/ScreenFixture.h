// Scene-test fixture for the screens: the real game in-process (GameHarness), started like a
// fresh process, plus helpers to walk the screens as a player would.
#pragma once

#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
class Button;
}

class ScreenFixture : public ::testing::Test {
protected:
    // Starts the game from the start-up scene and runs until the home screen has come up.
    void ReachHome();
    // ReachHome, then runs until the home intro has ended and state changes are taken.
    void StartGame();
    // From the home screen: the mode button, then the pack grid is built.
    void OpenPackGrid(bool rotationMode);
    // From the pack grid: pack `pack`'s button, then the level grid is built.
    void OpenLevelGrid(int pack);
    // Presses the Button of the active object `name` (fails the test when there is none) and
    // runs two frames, so a scene it loads is built and started.
    void Press(const std::string& name);
    // The back key in the next frame, then two frames.
    void Back();
    // The active object `name`, or null.
    Engine::GameObject* Find(const std::string& name);
    // Object `path` below the active object `root` ("Pack1", "Unlocked/StarsCollectedText"), or null.
    Engine::GameObject* Child(const std::string& root, const std::string& path);
    std::string Scene() const;

    TestSupport::GameHarness game;
};
