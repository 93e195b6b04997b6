// The program's game: the preferences store in the data folder, the renderer (a window, placed
// where it was last closed and with the game's icon, or headless), the texture cache, the mixer's
// sound backend, the game service (see GameServiceSetup) and the game loop drawing on them;
// set up in order and torn down in reverse. Runners drive it one frame at a time.
#pragma once

#include "app/GameLoop.h"
#include "app/GameServiceSetup.h"
#include "app/StateDump.h"
#include "platform/audio/AudioBackend.h"
#include "platform/gameservice/GameService.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlWindowRenderer.h"
#include "platform/render/TextureCache.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace App {

struct HostSettings {
    bool headless = false;
    int width = 1080;  // headless screen size in pixels
    int height = 1920;
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;  // where rasterised art is kept between runs; empty: nowhere
    std::filesystem::path contentDir;
    std::string systemLanguage = "en";
    std::optional<uint64_t> seed;
    Engine::HouseAdsSettings houseAds;
    GameServiceOverrides gameService;
};

class GameHost {
public:
    // The scene the game starts in.
    static constexpr const char* STARTUP_SCENE = "Startup";

    explicit GameHost(const HostSettings& settings);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // False when another game uses the data folder or the renderer could not be made (logged).
    bool Ok() const { return _loop != nullptr; }
    // Loads the first scene; false when it could not be built (logged).
    bool Start(const std::string& scene) { return _loop->Load(scene); }
    // Runs one frame of `seconds`; draws it (and presents it in a window) when `draw`.
    void Frame(float seconds, bool draw) { _loop->Frame(seconds, draw); }
    // True when the last frame's picture differed from the one before (and was shown).
    bool FramePresented() const { return _loop->FramePresented(); }
    // The window or output changed size: the screen size and the art follow.
    void Resize(int width, int height);

    bool SaveScreenshot(const std::filesystem::path& file);
    bool WriteDump(const std::filesystem::path& file);
    // The state dump (see StateDump) as one line of JSON.
    std::string DumpText() const;

    GameLoop& Loop() { return *_loop; }
    Engine::Renderer& GetRenderer() { return *_renderer; }
    // The window, or null when headless.
    Engine::SdlWindowRenderer* Window() { return _window; }

private:
    // Takes the data folder for this run; false when another game holds it (logged).
    bool LockDataFolder(const std::filesystem::path& folder);

    std::unique_ptr<Engine::DataFolderLock> _dataLock;  // released after the store is closed
    std::unique_ptr<Engine::Preferences> _preferences;
    std::unique_ptr<Engine::Renderer> _renderer;
    Engine::SdlWindowRenderer* _window = nullptr;  // _renderer when it is a window
    std::unique_ptr<Engine::RasterCache> _rasters;  // null without a cache folder
    std::unique_ptr<Engine::TextureCache> _textures;
    std::unique_ptr<Engine::AudioBackend> _audio;
    std::unique_ptr<Engine::GameService> _service;  // goes after the world, whose objects call it
    std::unique_ptr<GameLoop> _loop;
    ScreenStateProvider _screenState;
};

}  // namespace App
