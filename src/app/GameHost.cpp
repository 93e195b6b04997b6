/*
 * Builds the running game from its parts and takes it apart again. The constructor goes from the
 * data folder's lock through preferences, renderer, caches and sound to the game service and the
 * loop, later parts using earlier ones. The destructor saves and quits first, then releases the
 * loop and the service by hand; the remaining members go in reverse order of declaration, so the
 * lock is dropped last. Resize and SaveScreenshot expect a host whose Ok() is true.
 */
#include "app/GameHost.h"

#include "app/WindowPlacement.h"
#include "platform/app/Application.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ImageFile.h"
#include "ui_state/GameManager.h"

namespace App {
namespace {

constexpr const char* ICON = "art/window_icon.svg";
constexpr int ICON_PIXELS = 64;

// The window where it was last closed, or at its first size on the main display.
std::unique_ptr<Engine::SdlWindowRenderer> OpenWindow(Engine::Preferences& store) {
    const Engine::PixelRect place =
        ChooseWindowRect(ReadRememberedWindow(store), Engine::SdlWindowRenderer::UsableDisplayAreas());
    Engine::WindowSettings settings;
    settings.x = place.x;
    settings.y = place.y;
    settings.width = place.width;
    settings.height = place.height;
    settings.renderer = Engine::ChooseRendererKindForThisMachine();
    return Engine::SdlWindowRenderer::Create(settings);
}

void ShowIcon(Engine::SdlWindowRenderer& window) {
    const std::optional<std::filesystem::path> file = Engine::Resources::FilePath(ICON);
    const std::optional<Engine::Image> icon = file ? Engine::ImageFile::LoadSvg(*file, ICON_PIXELS, ICON_PIXELS) : std::nullopt;
    // A missing or undrawable icon is only logged; the game runs on without it.
    if (!icon) {
        Engine::Log::Write(std::string("The window icon ") + ICON + " could not be drawn");
        return;
    }
    window.SetIcon(*icon);
}

}  // namespace

// An early return leaves _loop null, which is what Ok() reports and what makes the destructor skip
// saving and quitting. That happens when the folder is in use or no renderer could be made.
GameHost::GameHost(const HostSettings& settings) {
    if (!LockDataFolder(settings.dataDir)) return;
    _preferences = std::make_unique<Engine::SqlitePreferences>(settings.dataDir);
    if (settings.headless) {
        _renderer = Engine::HeadlessRenderer::Create({settings.width, settings.height});
    } else {
        std::unique_ptr<Engine::SdlWindowRenderer> window = OpenWindow(*_preferences);
        // The pointer is taken before the move, as `window` is empty afterwards. _renderer owns
        // the object; _window gives access to the window's own functions and stays null when
        // headless.
        _window = window.get();
        _renderer = std::move(window);
    }
    if (!_renderer) return;
    if (!settings.cacheDir.empty()) _rasters = std::make_unique<Engine::RasterCache>(settings.cacheDir);
    _textures = std::make_unique<Engine::TextureCache>(*_renderer, _rasters.get());
    _audio = std::make_unique<Engine::MixerAudioBackend>();  // after the renderer's SDL set-up: see MixerDevice

    LoopSettings loop;
    loop.contentDir = settings.contentDir;
    loop.dataDir = settings.dataDir;
    loop.systemLanguage = settings.systemLanguage;
    loop.seed = settings.seed;
    loop.houseAds = settings.houseAds;
    _service = MakeGameService(*_preferences, settings.dataDir, settings.gameService);
    _loop = std::make_unique<GameLoop>(loop, *_preferences, *_audio);
    Engine::GameService::Use(_service.get());  // after the loop, which starts from a fresh state
    _loop->AttachRenderer(*_renderer, *_textures, !settings.headless);
    if (_window) ShowIcon(*_window);
    // Reads the game state anew whenever a dump calls it, not once at set-up.
    _screenState = [] { return std::string(UITemplate::GameStateName(UITemplate::GameManager::GameState())); };
}

GameHost::~GameHost() {
    if (!_loop) return;
    if (_window) {
        RememberWindow(*_preferences, _window->Geometry());
        _window->Hide();  // gone for the player at once; saving and tearing down follow
    }
    // The quit broadcast needs the world alive and the service still in use, since objects may
    // save in answer to it. Resetting the loop then destroys those objects before the service they
    // call is withdrawn.
    _loop->Quit();
    _loop.reset();
    Engine::GameService::Use(nullptr);
    _service.reset();  // a local service writes what the quit saved before it goes
}

bool GameHost::LockDataFolder(const std::filesystem::path& folder) {
    _dataLock = std::make_unique<Engine::DataFolderLock>(folder);
    // A folder in use stops the start, while one that cannot be locked at all is only logged.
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

void GameHost::Resize(int width, int height) {
    // An unchanged size keeps the textures; clearing them would have the same art rasterised again
    // for nothing.
    if (width == Engine::Application::ScreenWidth() && height == Engine::Application::ScreenHeight()) return;
    Engine::Application::SetScreenSize(width, height);
    _textures->Clear();  // the art is rasterised anew at the new size
}

bool GameHost::SaveScreenshot(const std::filesystem::path& file) { return _renderer->SavePng(file); }

bool GameHost::WriteDump(const std::filesystem::path& file) { return WriteStateDump(file, _screenState); }

std::string GameHost::DumpText() const { return CaptureState(_screenState).dump(); }

}  // namespace App
