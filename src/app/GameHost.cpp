#include "app/GameHost.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/effects/WorldParticleOverlay.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlWindowRenderer.h"
#include "platform/ui/CanvasDrawer.h"
#include "ui_state/GameManager.h"

namespace App {

GameHost::GameHost(const HostSettings& settings) {
    Engine::Time::Reset();
    Engine::Input::Reset();
    Engine::Resources::SetContentRoot(settings.contentDir);
    Engine::Application::SetDataFolder(settings.dataDir);
    Engine::Application::SetSystemLanguage(settings.systemLanguage);
    if (settings.seed) Engine::Random::Global().Seed(*settings.seed);
    RegisterComponentTypes();

    if (!LockDataFolder(settings.dataDir)) return;
    _preferences = std::make_unique<Engine::SqlitePreferences>(settings.dataDir);
    Engine::PlayerPrefs::Use(_preferences.get());
    _audio = std::make_unique<Engine::MixerAudioBackend>();
    Engine::Audio::Use(_audio.get());

    if (settings.headless) {
        _renderer = Engine::HeadlessRenderer::Create({settings.width, settings.height});
    } else {
        _renderer = Engine::SdlWindowRenderer::Create();
    }
    if (!_renderer) return;
    const Engine::PixelSize size = _renderer->OutputSize();
    Engine::Application::SetScreenSize(size.width, size.height);
    _textures = std::make_unique<Engine::TextureCache>(*_renderer);
    _game = std::make_unique<GameWorld>();
    Engine::World& world = _game->World();
    _drawer = std::make_unique<Engine::FrameDrawer>(world, *_renderer, *_textures, !settings.headless);
    Engine::AddWorldParticleOverlay(*_drawer, world);  // world particles draw under the UI
    Engine::CanvasDrawer::Attach(world, *_drawer, *_renderer);
    _screenState = [] { return std::string(UITemplate::GameStateName(UITemplate::GameManager::GameState())); };
}

GameHost::~GameHost() {
    if (_game) _game->World().BroadcastApplicationQuit();
    _drawer.reset();
    _game.reset();
    _textures.reset();
    _renderer.reset();
    Engine::Audio::Use(nullptr);
    _audio.reset();
    Engine::PlayerPrefs::Use(nullptr);
}

bool GameHost::LockDataFolder(const std::filesystem::path& folder) {
    _dataLock = std::make_unique<Engine::DataFolderLock>(folder);
    switch (_dataLock->GetState()) {
        case Engine::DataFolderLock::State::Held: return true;
        case Engine::DataFolderLock::State::InUse:
            Engine::Log::Write("Another pathwell is already running with the data folder " + folder.string() +
                               "; close it first, or start this one with another --data-dir");
            return false;
        case Engine::DataFolderLock::State::Unavailable:
            Engine::Log::Write("Data folder " + folder.string() + " cannot be locked (" + _dataLock->Problem() +
                               "); starting without the lock");
            return true;
    }
    return false;
}

bool GameHost::Start(const std::string& scene) { return _game->Scenes().LoadNow(scene); }

void GameHost::Frame(float seconds, bool draw) {
    Engine::Time::BeginFrame(seconds);
    _audio->Advance(Engine::Time::UnscaledDeltaTime());
    _game->World().Step(draw);
    if (draw && _drawer->Presented()) _renderer->EndFrame();
}

void GameHost::Resize(int width, int height) {
    if (width == Engine::Application::ScreenWidth() && height == Engine::Application::ScreenHeight()) return;
    Engine::Application::SetScreenSize(width, height);
    _textures->Clear();  // the art is rasterised anew at the new size
}

bool GameHost::SaveScreenshot(const std::filesystem::path& file) { return _renderer->SavePng(file); }

bool GameHost::WriteDump(const std::filesystem::path& file) { return WriteStateDump(file, _screenState); }

}  // namespace App
