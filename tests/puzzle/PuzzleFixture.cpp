/*
 * Drives the real puzzle through the harness: a board is loaded by name, frames are run, and
 * pointer gestures go to world positions worked out from cells. The sound subscription made in
 * SetUp fills `played` until TearDown removes it. Both loaders clear that list last, so a test
 * sees only the sounds that follow. Manager and TheBall dereference the running level, so a level
 * must be loaded first.
 */
#include "PuzzleFixture.h"

#include "audio/SoundManager.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"

#include <cmath>

void PuzzleFixture::SetUp() {
    _soundSubscription = UITemplate::SoundManager::PlaySoundClipAction.Subscribe(
        [this](const Engine::AudioClipRef& clip, float, bool) { played.push_back(clip.path); });
}

void PuzzleFixture::TearDown() { UITemplate::SoundManager::PlaySoundClipAction.Unsubscribe(_soundSubscription); }

void PuzzleFixture::LoadFixture(const std::string& name) {
    const std::optional<Levels::Level> level = FixtureBoard(name);
    ASSERT_TRUE(level) << "no fixture board " << name;
    ASSERT_TRUE(game.LoadLevelFixture(*level)) << name;
    game.Frames(60);
    played.clear();
}

void PuzzleFixture::StartFixture(const std::string& name) {
    const std::optional<Levels::Level> level = FixtureBoard(name);
    ASSERT_TRUE(level) << "no fixture board " << name;
    ASSERT_TRUE(game.LoadLevelFixture(*level)) << name;
    game.Frames(1);
    played.clear();
}

bool PuzzleFixture::GrowUntil(Engine::GameObject& tile, float scale) {
    return game.FramesUntil([&] { return tile.GetTransform().LocalScale().x >= scale; }, 60);
}

// Rows count downwards while world y grows upwards, hence the minus: cell (0, 0) is (-1.59, 2.12)
// and cell (3, 1) is (1.59, 1.06).
Engine::Vec2 PuzzleFixture::Cell(int column, int row) {
    return {-2.12f + 0.53f + 1.06f * static_cast<float>(column), 2.65f - 0.53f - 1.06f * static_cast<float>(row)};
}

Engine::GameObject* PuzzleFixture::TileAt(int column, int row) {
    const Engine::Vec2 centre = Cell(column, row);
    for (Engine::GameObject* tile : game.World().FindGameObjectsWithTag("Tile")) {
        const Engine::Vec3 p = tile->GetTransform().Position();
        // The tolerance absorbs float rounding only; a tile still sliding between two cells is not
        // found.
        if (std::fabs(p.x - centre.x) < 0.01f && std::fabs(p.y - centre.y) < 0.01f) return tile;
    }
    return nullptr;
}

GameManager& PuzzleFixture::Manager() { return *GameManager::instance; }

Ball& PuzzleFixture::TheBall() { return *Manager().CurrentBoard().ballScript.Get(); }

// The frames between the steps let the game see the press, the drag and the release separately.
void PuzzleFixture::Swipe(Engine::Vec2 from, Engine::Vec2 to) {
    game.Press(from);
    game.Frames(1);
    game.Move(to);
    game.Frames(3);
    game.Release(to);
    game.Frames(1);
}

void PuzzleFixture::Tap(Engine::Vec2 at) {
    game.Press(at);
    game.Release(at);
    game.Frames(1);
}
