// Runs the real game in-process for scene tests: the game loop the program runs, over an
// in-memory preferences store and a recording audio backend, at a fixed time step and screen size. Pointer input is given in world units through the main camera, as
// a finger on the screen would.
#pragma once

#include "app/GameLoop.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/prefs/MemoryPreferences.h"

#include <memory>
#include <string>

namespace Engine {
class UiSystem;
}
namespace Levels {
struct Level;
}

namespace TestSupport {

class GameHarness {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;
    // Enough frames for home's intro and the waiting mascot's time-out.
    static constexpr int HOME_UP_FRAMES = 600;

    explicit GameHarness(int screenWidth = 1080, int screenHeight = 1920);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Loads a scene by name (as the game would, between frames); false when it failed.
    bool Load(const std::string& scene);
    // Writes a fixture level (see FixtureLevel.h) to a level file, reads it back as the game
    // reads its levels and builds the level scene from it; false when a step failed (logged).
    bool LoadLevelFixture(const Levels::Level& fixture);
    // Runs `count` frames at FRAME_TIME; input given before the first of them applies to it.
    void Frames(int count = 1);
    // Runs frames until `done` holds or `limit` frames passed; returns whether it held.
    bool FramesUntil(const std::function<bool()>& done, int limit);
    // Whether nothing holds screen-state changes back: no panel transition runs and no waiting
    // mascot is up.
    bool Settled();
    // Runs frames until Settled; false when it did not happen within `limit` frames.
    bool UntilSettled(int limit = HOME_UP_FRAMES);
    // Runs frames until home is up: the home screen is shown, its intro has ended, the waiting
    // mascot (if the buttons waited for a cloud copy) is gone, and state changes are taken again.
    // False when that did not happen within `limit` frames (ten seconds unless told).
    bool UntilHomeUp(int limit = HOME_UP_FRAMES);
    // Loads the home scene, then UntilHomeUp; false when the scene failed or home did not come up.
    bool LoadHome();

    // The primary pointer at a world point (through the main camera).
    void Press(Engine::Vec2 world);
    void Move(Engine::Vec2 world);
    void Release(Engine::Vec2 world);
    // A finger tap on the middle of `target`'s UI graphic as laid out now: down in one frame, up
    // in the next, hit-tested and sent by the UI's frame step as in the program. The first tap
    // adds that step (a harness draws nothing, so nothing else runs it), so a test that makes
    // its own UiSystem does not tap. False (and no input) when the object draws no graphic.
    bool Tap(const Engine::GameObject& target);
    // The same tap at a point of the screen (pixels, top-left origin), for a spot inside a
    // graphic such as a link in a text.
    void TapAt(Engine::Vec2 screen);
    // Lays the UI out now, as a drawn frame would, so every text has its mesh; from now on the
    // UI's frame step runs each frame (as after the first tap).
    void LayOutUi();
    // From now on every frame is drawn into `renderer` as the window draws it (a frame equal to
    // the last one shown is not redrawn). Both must outlive the harness. The drawing runs the UI's
    // frame step, so a harness that draws does not Tap or LayOutUi.
    void DrawInto(Engine::Renderer& renderer, Engine::TextureCache& textures);

    Engine::World& World() { return _loop->World(); }
    Engine::SceneManager& Scenes() { return _loop->Scenes(); }
    Engine::MemoryPreferences& Prefs() { return _prefs; }
    Engine::RecordingAudioBackend& Audio() { return _audio; }
    // Names of the clips played since the start (or the last ClearAudio), in order.
    std::vector<std::string> PlayedClips() const;

private:
    Engine::Vec2 ScreenPoint(Engine::Vec2 world) const;

    Engine::MemoryPreferences _prefs;
    Engine::RecordingAudioBackend _audio;
    std::unique_ptr<App::GameLoop> _loop;
    std::unique_ptr<Engine::UiSystem> _ui;  // the UI's frame step, once Tap needs it
    bool _draw = false;                      // frames are drawn (after DrawInto)
};

}  // namespace TestSupport
