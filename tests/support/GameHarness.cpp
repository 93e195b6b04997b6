/*
 * Drives one GameLoop at a fixed time step, with pointer events put into Engine::Input between
 * frames. The waiting helpers build on FramesUntil with different conditions. World-space input is
 * converted by ScreenPoint, while taps work in screen pixels and call LayOutUi first, so that
 * positions and hit tests use a current layout.
 */
#include "support/GameHarness.h"

#include "levels/LevelFile.h"
#include "platform/core/Input.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "puzzle/LevelSceneBuilder.h"
#include "support/FixtureLevel.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

#include <cstdlib>

namespace TestSupport {

GameHarness::GameHarness(int screenWidth, int screenHeight) {
    App::LoopSettings settings;
    // The environment variable, when set, takes precedence over the content path compiled in.
    const char* content = std::getenv("PATHWELL_CONTENT");
    settings.contentDir = content ? content : PATHWELL_CONTENT_DIR;
    settings.screenWidth = screenWidth;
    settings.screenHeight = screenHeight;
    // A fixed seed keeps the random choices the same from run to run.
    settings.seed = 7;
    _loop = std::make_unique<App::GameLoop>(settings, _prefs, _audio);
}

GameHarness::~GameHarness() {
    // The UI system was made over the loop's world, so it has to go before the loop does.
    _ui.reset();
    _loop.reset();
}

bool GameHarness::Load(const std::string& scene) { return _loop->Load(scene); }

bool GameHarness::LoadLevelFixture(const Levels::Level& fixture) {
    const TempLevelFile file(fixture);
    // The file is read before the current scene is destroyed, so a failed read leaves that scene
    // standing. The temporary file lasts until this function returns.
    const Levels::LevelReadResult read = Levels::ReadLevelFile(file.Path());
    if (!read.level) return false;
    World().DestroySceneObjects();
    return BuildLevelScene(World(), *read.level);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) _loop->Frame(FRAME_TIME, _draw);
}

bool GameHarness::Settled() {
    return !UITemplate::GameManager::BlockChangeGameState() &&
           !World().FindObjectOfType<UITemplate::RocketGhostController>();
}

bool GameHarness::UntilSettled(int limit) { return FramesUntil([this] { return Settled(); }, limit); }

bool GameHarness::UntilHomeUp(int limit) {
    return FramesUntil([this] { return UITemplate::GameManager::GameState() == UITemplate::GameState::Home && Settled(); },
                       limit);
}

bool GameHarness::LoadHome() { return Load("HomeScene") && UntilHomeUp(); }

bool GameHarness::FramesUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame, so one that already holds costs no frames, and
    // once more after the last. A limit of 0 still tests it once.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

Engine::Vec2 GameHarness::ScreenPoint(Engine::Vec2 world) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the point is passed on unchanged, as if it were in screen pixels.
    return camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : world;
}

void GameHarness::Press(Engine::Vec2 world) { Engine::Input::PointerDown(ScreenPoint(world)); }

void GameHarness::Move(Engine::Vec2 world) { Engine::Input::PointerMove(ScreenPoint(world)); }

void GameHarness::Release(Engine::Vec2 world) { Engine::Input::PointerUp(ScreenPoint(world)); }

void GameHarness::DrawInto(Engine::Renderer& renderer, Engine::TextureCache& textures) {
    _loop->AttachRenderer(renderer, textures, true);
    _draw = true;
}

void GameHarness::LayOutUi() {
    if (!_ui) _ui = std::make_unique<Engine::UiSystem>(World());
    _ui->Refresh();
}

bool GameHarness::Tap(const Engine::GameObject& target) {
    LayOutUi();
    for (const Engine::UiDrawItem& item : _ui->DrawList().Items()) {
        if (&item.graphic->Owner() != &target) continue;
        const Engine::ScreenBox box = Engine::BoundsOf(item.screenFromLocal, item.graphic->LaidOutRect());
        // The middle of the bounds is tapped: edges at 100 and 300 give 200.
        TapAt({(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f});
        return true;
    }
    return false;
}

void GameHarness::TapAt(Engine::Vec2 screen) {
    LayOutUi();
    Engine::Input::PointerDown(screen);
    Frames(1);
    Engine::Input::PointerUp(screen);
    Frames(1);
}

std::vector<std::string> GameHarness::PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& entry : _audio.Entries()) {
        if (entry.action == Engine::AudioAction::Play) clips.push_back(entry.clip);
    }
    return clips;
}

}  // namespace TestSupport
