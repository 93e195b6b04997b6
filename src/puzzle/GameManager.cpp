// The controller's life, the play state and the moves between scenes.
#include "puzzle/GameManager.h"

#include "levels/LevelName.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/draw/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// Aspect ratio (width / height) of the 9:16 screen the levels are authored for.
constexpr float AUTHORED_ASPECT = 0.5625f;
constexpr float CAMERA_MARGIN = 0.4f;

}  // namespace

void GameManager::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(0);
    Engine::KeepFirstAcrossScenes(*this, instance);
}

void GameManager::Start() {
    levelMode = STANDART_MODE;
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = StandartMode_maxLevels;

    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    if (store.HasKey("SoundSettings")) {
        const int value = store.GetInt("SoundSettings");
        if (value == 1) soundEnabled = true;
        if (value == 0) soundEnabled = false;
    } else {
        store.SetInt("SoundSettings", 1);
        soundEnabled = true;
    }
    if (store.HasKey("Rewards")) {
        rewardsCount = store.GetInt("Rewards");
    } else {
        store.SetInt("Rewards", 0);
        rewardsCount = 0;
    }
}

void GameManager::OnApplicationQuit() {
    if (instance == this) instance = nullptr;
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::LoadHomeScene() { Engine::SceneManager::LoadScene("HomeScene"); }

void GameManager::LoadSelectLevelPackScene() { Engine::SceneManager::LoadScene("SelectPackScene"); }

void GameManager::LoadSelectLevelScene() { Engine::SceneManager::LoadScene("SelectLevel"); }

void GameManager::LoadEndGameScene() { Engine::SceneManager::LoadScene("EndGameScene"); }

void GameManager::LoadStandartModePacks() {
    levelMode = STANDART_MODE;
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = StandartMode_maxLevels;
    LoadSelectLevelPackScene();
}

void GameManager::LoadRotationModePacks() {
    levelMode = ROTATION_MODE;
    currentMode_maxPacks = RotationMode_maxPacks;
    currentMode_maxLevels = RotationMode_maxLevels;
    LoadSelectLevelPackScene();
}

void GameManager::RestartLevel() { Engine::SceneManager::LoadScene(Engine::SceneManager::ActiveSceneName()); }

void GameManager::RestartLevelW() {
    if (instance) instance->RestartLevel();
}

void GameManager::PlayNextLevel() {
    if (currentLevel + 1 > currentMode_maxLevels) {
        Engine::SceneManager::LoadScene("SelectPackScene");
        return;
    }
    ++currentLevel;
    Engine::SceneManager::LoadScene(Levels::FormatLevelName({levelMode, currentPack, currentLevel}));
}

void GameManager::PlayNextLevelW() {
    if (instance) instance->PlayNextLevel();
}

void GameManager::Exit() { Engine::Application::Quit(); }

void GameManager::RateUs() { Engine::Application::OpenUrl("market://details?id=" + packageName); }

void GameManager::ShareIt() {
    if (instance) instance->ShareLink();
}

std::string GameManager::ShareText() const {
    return "I play this new cool puzzle game - https://play.google.com/store/apps/details?id=" + packageName;
}

void GameManager::ShareLink() {
    // The desktop build has no share sheet: the text is logged with its subject.
    Engine::Log::Write("Share: New Android Game: " + ShareText());
}

void GameManager::OnBeforeScreenshot(int width, int height) {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main || height <= 0) return;
    if (std::fabs(_startSize - -1.0f) < 0.01f) _startSize = main->orthographicSize + CAMERA_MARGIN;
    const float factor = std::clamp((static_cast<float>(width) / static_cast<float>(height)) / AUTHORED_ASPECT, 0.0f, 1.0f);
    if (factor <= 0.0f) return;
    main->orthographicSize = _startSize / factor;
}

void GameManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameManager>([](auto& t) {
        t.Field("ballPrefab", &GameManager::ballPrefab)
            .Field("levelCompletedDialog_prefab", &GameManager::levelCompletedDialog_prefab)
            .Field("packageName", &GameManager::packageName)
            .Field("stars", &GameManager::stars)
            .Field("goalAchieved", &GameManager::goalAchieved)
            .Field("boardState", &GameManager::boardState)
            .Field("boardInitX", &GameManager::boardInitX)
            .Field("boardInitY", &GameManager::boardInitY)
            .Field("tileX", &GameManager::tileX)
            .Field("tileY", &GameManager::tileY)
            .Field("moveToX", &GameManager::moveToX)
            .Field("moveToY", &GameManager::moveToY)
            .Method("LoadHomeScene", &GameManager::LoadHomeScene)
            .Method("LoadSelectLevelPackScene", &GameManager::LoadSelectLevelPackScene)
            .Method("LoadSelectLevelScene", &GameManager::LoadSelectLevelScene)
            .Method("LoadEndGameScene", &GameManager::LoadEndGameScene)
            .Method("LoadStandartModePacks", &GameManager::LoadStandartModePacks)
            .Method("LoadRotationModePacks", &GameManager::LoadRotationModePacks)
            .Method("RestartLevel", &GameManager::RestartLevel)
            .Method("RestartLevelW", &GameManager::RestartLevelW)
            .Method("PlayNextLevel", &GameManager::PlayNextLevel)
            .Method("PlayNextLevelW", &GameManager::PlayNextLevelW)
            .Method("Exit", &GameManager::Exit)
            .Method("RateUs", &GameManager::RateUs)
            .Method("ShareIt", &GameManager::ShareIt);
    });
}

namespace {
// The play state of a fresh process: no controller, no mode, pack or level chosen.
const bool registered = Engine::ResetHooks::Add("puzzle play state", [] {
    GameManager::instance = nullptr;
    GameManager::levelMode.clear();
    GameManager::currentPack = 0;
    GameManager::currentLevel = 0;
    GameManager::StandartMode_maxLevels = 40;
    GameManager::RotationMode_maxLevels = 20;
    GameManager::StandartMode_maxPacks = 4;
    GameManager::RotationMode_maxPacks = 2;
    GameManager::currentMode_maxLevels = 0;
    GameManager::currentMode_maxPacks = 0;
    GameManager::soundEnabled = false;
    GameManager::rewardsCount = 0;
    GameManager::rewardsLimit = 3;
    GameManager::tileSize = {};
});
}  // namespace
