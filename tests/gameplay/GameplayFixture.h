// Scene-test fixture for the gameplay screens: a real level scene of the standard mode opened as
// the level grid opens it, and a win of LP1_level-1 played with the finger.
#pragma once

#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
class Text;
}

class GameplayFixture : public ::testing::Test {
protected:
    // Opens level `level` of standard pack `pack` and runs its first frame.
    void OpenLevel(int pack, int level);
    // Solves LP1_level-1 as a player would (its vertical straight one cell to the left) and
    // runs until the result dialog is up; fails the test when it does not come.
    void WinFirstLevel();
    // The active object `name`, or null.
    Engine::GameObject* Find(const std::string& name);
    // The text of the object at `path` below the active object `root` ("" when there is none).
    std::string TextOf(const std::string& root, const std::string& path);
    // Taps the active object `name` with the finger; fails the test when it is not on screen.
    void Tap(const std::string& name);

    TestSupport::GameHarness game;
};
