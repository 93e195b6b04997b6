#include "support/GameHarness.h"

#include "app/GameHost.h"
#include "levels/LevelFile.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/draw/Camera.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelSceneBuilder.h"
#include "puzzle/SoundManager.h"
#include "support/FixtureLevel.h"

#include <cstdlib>

namespace TestSupport {

GameHarness::GameHarness(int screenWidth, int screenHeight) {
    Engine::Time::Reset();
    Engine::Input::Reset();
    Engine::Application::Reset();
    Engine::Application::SetScreenSize(screenWidth, screenHeight);
    Engine::Random::Global().Seed(7);
    const char* content = std::getenv("PATHWELL_CONTENT");
    Engine::Resources::SetContentRoot(content ? content : PATHWELL_CONTENT_DIR);
    App::RegisterComponentTypes();
    Engine::PlayerPrefs::Use(&_prefs);
    Engine::Audio::Use(&_audio);
    Engine::Audio::ClearClips();
    // Class-wide play state lives for a process; every test starts it afresh.
    GameManager::instance = nullptr;
    SoundManager::Instance = nullptr;
    GameManager::levelMode.clear();
    GameManager::currentPack = 0;
    GameManager::currentLevel = 0;
    _game = std::make_unique<App::GameWorld>();
}

GameHarness::~GameHarness() {
    _game.reset();
    Engine::Audio::Use(nullptr);
    Engine::PlayerPrefs::Use(nullptr);
}

bool GameHarness::Load(const std::string& scene) { return _game->Scenes().LoadNow(scene); }

bool GameHarness::LoadLevelFixture(const Levels::Level& fixture) {
    const TempLevelFile file(fixture);
    if (file.Path().empty()) return false;
    const Levels::LevelReadResult read = Levels::ReadLevelFile(file.Path());
    if (!read.level) return false;
    World().DestroySceneObjects();
    return BuildLevelScene(World(), *read.level);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::Time::BeginFrame(FRAME_TIME);
        _audio.Advance(FRAME_TIME);
        World().Step(false);
        Engine::Input::BeginFrame();
    }
}

bool GameHarness::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

Engine::Vec2 GameHarness::ScreenPoint(Engine::Vec2 world) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : world;
}

void GameHarness::Press(Engine::Vec2 world) { Engine::Input::PointerDown(ScreenPoint(world)); }

void GameHarness::Move(Engine::Vec2 world) { Engine::Input::PointerMove(ScreenPoint(world)); }

void GameHarness::Release(Engine::Vec2 world) { Engine::Input::PointerUp(ScreenPoint(world)); }

std::vector<std::string> GameHarness::PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& entry : _audio.Entries()) {
        if (entry.action == Engine::AudioAction::Play) clips.push_back(entry.clip);
    }
    return clips;
}

}  // namespace TestSupport
