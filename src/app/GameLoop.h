// One running game, as the program, the bot and the in-process tests all drive it: it puts the
// class-wide engine state in its starting state, builds the world with its scene manager (which
// also builds level scenes by name) and physics, and runs one frame in the engine's order. The
// preferences store and the sound backend are the owner's; drawing is added by the program.
#pragma once

#include "platform/ads/HouseAdsSettings.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/physics2d/PhysicsScene.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace App {

struct LoopSettings {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir = ".";
    std::string systemLanguage = "en";
    int screenWidth = 1080;  // pixels, until a renderer reports its own size
    int screenHeight = 1920;
    std::optional<uint64_t> seed;  // the global random generator's seed; unseeded when empty
    Engine::HouseAdsSettings houseAds;  // how the desktop's advertisements behave
};

class GameLoop {
public:
    // `preferences` and `audio` must outlive the loop.
    GameLoop(const LoopSettings& settings, Engine::Preferences& preferences, Engine::AudioBackend& audio);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // From now on drawn frames go to `renderer`; with `skipUnchanged` (a window) a frame equal to
    // the last one shown is not presented again. Both must outlive the loop.
    void AttachRenderer(Engine::Renderer& renderer, Engine::TextureCache& textures, bool skipUnchanged);
    // Loads a scene by name at once (between frames); false when it could not be built (logged).
    bool Load(const std::string& scene);
    // One frame of `seconds` (real time; the time scale applies inside): the clock and the sound
    // backend advance, the installed game service runs the completions of its finished requests
    // (its Poll, so this frame's updates see what they changed), then the world runs its frame
    // (physics, start and update, routines, animation and late update, drawing when `draw` and a
    // renderer is attached, end-of-frame routines, destroys and a pending scene load), and a
    // changed picture is presented. A screenshot the game asked for (ScreenCapture) is taken of
    // this frame, which is then drawn whatever `draw` says; without a renderer the request waits.
    // Pointer and key input given before the call belongs to this frame; the per-frame flags are
    // cleared at its end.
    void Frame(float seconds, bool draw);
    // True when the last drawn frame differed from the one before and was presented.
    bool FramePresented() const { return _drawer && _drawer->Presented(); }
    // True when the last frame gave the memory freed since a scene load back to the system: the
    // first drawn frame after the load that showed nothing new (the screen stands still).
    bool FreedMemoryReturned() const { return _freedMemoryReturned; }
    // The next drawn frame is presented even when unchanged (the window needs its picture again).
    void RequestRedraw() {
        if (_drawer) _drawer->RequestRedraw();
    }
    // The app went to the background (true) or came back (false).
    void Pause(bool paused);
    // Tells every object that the game is closing (each saves what it keeps); call once, last.
    void Quit();
    // True when the game asked to close or the system did (SIGTERM, SIGINT).
    static bool CloseRequested();

    Engine::World& World() { return *_world; }
    Engine::SceneManager& Scenes() { return *_scenes; }

private:
    Engine::AudioBackend& _audio;
    Engine::Renderer* _renderer = nullptr;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::SceneManager> _scenes;
    std::unique_ptr<Engine::PhysicsScene> _physics;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
    bool _returnFreedMemory = false;  // a scene loaded since memory was last given back
    bool _freedMemoryReturned = false;
};

// Registers every component type of the engine and the game with the registry.
void RegisterComponentTypes();

}  // namespace App
