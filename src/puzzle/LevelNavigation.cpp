/*
 * Keeps the player's place in static variables, which outlive scene changes, and loads scenes from
 * it. ChooseMode must come before PlayNextLevel, because it copies the chosen mode's sizes that
 * decide where a pack ends. A reset hook puts the whole state back to its starting values.
 */
#include "puzzle/LevelNavigation.h"

#include "levels/LevelName.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/SceneManager.h"

// Any text other than ROTATION_MODE gets the standard sizes, yet is stored as given. The pack and
// level are not changed.
void LevelNavigation::ChooseMode(const std::string& mode) {
    const bool rotation = mode == ROTATION_MODE;
    levelMode = mode;
    currentMode_maxPacks = rotation ? RotationMode_maxPacks : StandartMode_maxPacks;
    currentMode_maxLevels = rotation ? RotationMode_maxLevels : StandartMode_maxLevels;
}

void LevelNavigation::PlayAs(const std::string& mode, int pack, int level) {
    ChooseMode(mode);
    currentPack = pack;
    currentLevel = level;
}

void LevelNavigation::LoadHomeScene() { Engine::SceneManager::LoadScene("HomeScene"); }

void LevelNavigation::LoadSelectLevelPackScene() { Engine::SceneManager::LoadScene("SelectPackScene"); }

void LevelNavigation::LoadSelectLevelScene() { Engine::SceneManager::LoadScene("SelectLevel"); }

void LevelNavigation::LoadEndGameScene() { Engine::SceneManager::LoadScene("EndGameScene"); }

void LevelNavigation::LoadStandartModePacks() {
    ChooseMode(STANDART_MODE);
    LoadSelectLevelPackScene();
}

void LevelNavigation::LoadRotationModePacks() {
    ChooseMode(ROTATION_MODE);
    LoadSelectLevelPackScene();
}

// Uses the active scene's name, not the play state, so it reloads whatever scene is open.
void LevelNavigation::RestartLevel() { Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName()); }

void LevelNavigation::PlayNextLevel() {
    // With 20 levels in a pack, level 19 leads to 20, and at 20 the sum 21 opens the pack grid
    // with `currentLevel` unchanged. Before a mode is chosen the size is 0, which also leads to
    // the grid.
    if (currentLevel + 1 > currentMode_maxLevels) {
        LoadSelectLevelPackScene();
        return;
    }
    ++currentLevel;
    // The scene name is built from the mode, pack and level, so `currentLevel` must be raised
    // first.
    Engine::SceneManager::LoadScene(Levels::FormatLevelName({levelMode, currentPack, currentLevel}));
}

namespace {
// The play state of a fresh process: no mode, pack or level chosen.
const bool registered = Engine::ResetHooks::Add("puzzle play state", [] {
    LevelNavigation::levelMode.clear();
    LevelNavigation::currentPack = 0;
    LevelNavigation::currentLevel = 0;
    // The sizes are variables too, so the hook reads them again from the mode table.
    LevelNavigation::StandartMode_maxLevels = Levels::ModeOf(LevelNavigation::STANDART_MODE).levelsPerPack;
    LevelNavigation::RotationMode_maxLevels = Levels::ModeOf(LevelNavigation::ROTATION_MODE).levelsPerPack;
    LevelNavigation::StandartMode_maxPacks = Levels::ModeOf(LevelNavigation::STANDART_MODE).packs;
    LevelNavigation::RotationMode_maxPacks = Levels::ModeOf(LevelNavigation::ROTATION_MODE).packs;
    LevelNavigation::currentMode_maxLevels = 0;
    LevelNavigation::currentMode_maxPacks = 0;
});
}  // namespace
