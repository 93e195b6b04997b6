/*
 * Drives a level scene from the engine's Start and Update. Start first makes the play state match
 * the scene's own level, then has the GameManager load the board, so that loading sees the right
 * mode, pack and level. Update repeats the match once and then only passes the frame on.
 */
#include "puzzle/LevelLoader.h"

#include "platform/draw/Camera.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"

void LevelLoader::Start() {
    MatchPlayState();
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->backgroundColor = cameraColor;
    if (GameManager::instance) GameManager::instance->LoadLevel();
}

void LevelLoader::Update() {
    // Again after every Start of the first frame: a controller made in this scene sets
    // standard mode when it starts.
    if (!_playStateChecked) {
        MatchPlayState();
        _playStateChecked = true;
    }
    if (GameManager::instance) GameManager::instance->UpdateLevel();
}

// A scene with no mode, pack or level set leaves the play state alone. When everything matches,
// PlayAs is skipped, so the current mode sizes stay untouched.
void LevelLoader::MatchPlayState() const {
    if (levelMode.empty() || pack <= 0 || level <= 0) return;
    if (LevelNavigation::levelMode == levelMode && LevelNavigation::currentPack == pack &&
        LevelNavigation::currentLevel == level) {
        return;
    }
    LevelNavigation::PlayAs(levelMode, pack, level);
}

void LevelLoader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelLoader>([](auto& t) {
        t.Field("cameraColor", &LevelLoader::cameraColor)
            .Field("levelMode", &LevelLoader::levelMode)
            .Field("pack", &LevelLoader::pack)
            .Field("level", &LevelLoader::level);
    });
}
