// Scene-test fixture for the puzzle: loads a fixture level into the real game, finds its tiles
// by cell, and records what the puzzle asks the sound bus to play.
#pragma once

#include "FixtureBoards.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Ball;
class GameManager;
class Tile;

class PuzzleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a fixture board (see FixtureBoards.h) and runs its first frame (LoadLevel) and enough
    // frames for the tiles to grow in and their connection records to settle.
    void LoadFixture(const std::string& name);
    // Loads a fixture board and runs only its first frame: every tile but the start and the goal
    // is still waiting to grow in.
    void StartFixture(const std::string& name);
    // Runs frames until the tile has grown in to at least `scale` (false when it never does).
    bool GrowUntil(Engine::GameObject& tile, float scale);
    // World centre of cell (column, row) of the fixture grid (4x4, pitch 1.06).
    static Engine::Vec2 Cell(int column, int row);
    Engine::GameObject* TileAt(int column, int row);
    GameManager& Manager();
    Ball& TheBall();
    // Press on `from`, move to `to` in the next frame, release a few frames later.
    void Swipe(Engine::Vec2 from, Engine::Vec2 to);
    void Tap(Engine::Vec2 at);
    // Clip file names the puzzle asked the sound bus to play since the last clear.
    std::vector<std::string> played;

    TestSupport::GameHarness game;

private:
    Engine::SubscriptionId _soundSubscription = 0;
};
