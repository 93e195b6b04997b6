#include "app/GameLoop.h"

#include "audio/SoundManager.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/app/ProcessMemory.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/ScreenCapture.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/effects/WorldParticleOverlay.h"
#include "platform/gameservice/GameService.h"
#include "platform/ui/CanvasDrawer.h"
#include "profile/ProfileSoundSwitches.h"
#include "puzzle/LevelSceneBuilder.h"

namespace App {

GameLoop::GameLoop(const LoopSettings& settings, Engine::Preferences& preferences, Engine::AudioBackend& audio)
    : _audio(audio) {
    Engine::ResetHooks::RunAll();  // a new game starts from a fresh process's state
    Engine::Application::SetScreenSize(settings.screenWidth, settings.screenHeight);
    Engine::Application::SetDataFolder(settings.dataDir);
    Engine::Application::SetSystemLanguage(settings.systemLanguage);
    Engine::Resources::SetContentRoot(settings.contentDir);
    if (settings.seed) Engine::Random::Global().Seed(*settings.seed);
    Engine::HouseAdsSdk::Default().Settings() = settings.houseAds;
    RegisterComponentTypes();
    Engine::PlayerPrefs::Use(&preferences);
    Engine::Audio::Use(&audio);

    _world = std::make_unique<Engine::World>();
    _scenes = std::make_unique<Engine::SceneManager>(*_world);
    _physics = std::make_unique<Engine::PhysicsScene>(*_world);
    AddLevelSceneBuilder(*_scenes);
    _scenes->SceneLoaded.Subscribe([this](const std::string&) { _returnFreedMemory = true; });
    UITemplate::SoundManager::UseSwitches(&UITemplate::ProfileSoundSwitches());  // sound obeys the profile's switches
}

GameLoop::~GameLoop() {
    _drawer.reset();
    _physics.reset();
    _scenes.reset();
    _world.reset();
    Engine::Audio::Use(nullptr);
    Engine::PlayerPrefs::Use(nullptr);
}

void GameLoop::AttachRenderer(Engine::Renderer& renderer, Engine::TextureCache& textures, bool skipUnchanged) {
    _renderer = &renderer;
    const Engine::PixelSize size = renderer.OutputSize();
    Engine::Application::SetScreenSize(size.width, size.height);
    _drawer = std::make_unique<Engine::FrameDrawer>(*_world, renderer, textures, skipUnchanged);
    Engine::AddWorldParticleOverlay(*_drawer, *_world);  // world particles draw under the UI
    Engine::CanvasDrawer::Attach(*_world, *_drawer, renderer);
}

bool GameLoop::Load(const std::string& scene) { return _scenes->LoadNow(scene); }

void GameLoop::Frame(float seconds, bool draw) {
    Engine::Time::BeginFrame(seconds);
    _audio.Advance(Engine::Time::UnscaledDeltaTime());
    Engine::GameService::Current().Poll();
    // A screenshot the game asked for is this frame, drawn in full even when nothing changed.
    const std::optional<std::filesystem::path> capture =
        _drawer ? Engine::ScreenCapture::TakePending() : std::optional<std::filesystem::path>{};
    if (capture) _drawer->RequestRedraw();
    const bool drawn = (draw || capture) && _drawer;
    _world->Step(drawn);
    if (drawn && _drawer->Presented()) {
        if (capture) _renderer->SavePng(*capture);  // before presenting: a window keeps no pixels after
        _renderer->EndFrame();
    }
    // Building and first drawing a screen frees what it parsed and rasterised; once the screen
    // stands still, those pages go back to the system instead of staying resident at idle.
    _freedMemoryReturned = drawn && _returnFreedMemory && !_drawer->Presented();
    if (_freedMemoryReturned) {
        Engine::ReturnFreedMemory();
        _returnFreedMemory = false;
    }
    Engine::Input::BeginFrame();
}

void GameLoop::Pause(bool paused) { _world->BroadcastApplicationPause(paused); }

void GameLoop::Quit() { _world->BroadcastApplicationQuit(); }

bool GameLoop::CloseRequested() { return Engine::Application::QuitRequested() || Engine::QuitSignals::Received(); }

}  // namespace App
