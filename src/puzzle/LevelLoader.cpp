#include "puzzle/LevelLoader.h"

#include "platform/draw/Camera.h"
#include "puzzle/GameManager.h"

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

void LevelLoader::MatchPlayState() const {
    if (levelMode.empty() || pack <= 0 || level <= 0) return;
    if (GameManager::levelMode == levelMode && GameManager::currentPack == pack && GameManager::currentLevel == level) return;
    const bool rotation = levelMode == GameManager::ROTATION_MODE;
    GameManager::levelMode = levelMode;
    GameManager::currentMode_maxPacks = rotation ? GameManager::RotationMode_maxPacks : GameManager::StandartMode_maxPacks;
    GameManager::currentMode_maxLevels =
        rotation ? GameManager::RotationMode_maxLevels : GameManager::StandartMode_maxLevels;
    GameManager::currentPack = pack;
    GameManager::currentLevel = level;
}

void LevelLoader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelLoader>([](auto& t) {
        t.Field("cameraColor", &LevelLoader::cameraColor)
            .Field("levelMode", &LevelLoader::levelMode)
            .Field("pack", &LevelLoader::pack)
            .Field("level", &LevelLoader::level);
    });
}
