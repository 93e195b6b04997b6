/*
 * Keeps one controller alive across scenes, prepares a level when asked and drives it frame by
 * frame. LoadLevel clears the state of the last level and then lays the board that _input and
 * _walk work on. UpdateLevel lets _input advance a move and, once that move has ended, has _walk
 * check the track. Other methods pass on navigation, sharing and rating requests, and the
 * subscriptions made in Awake are undone in OnDestroy.
 */
#include "puzzle/GameManager.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/KeepFirstAcrossScenes.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/GameArea.h"
#include "puzzle/BoardSetup.h"
#include "puzzle/FixedStar.h"
#include "puzzle/LevelHud.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/LevelSkip.h"
#include "puzzle/SoundManager.h"
#include "puzzle/TeachingHand.h"
#include "services/ScreenshotMaker.h"
#include "ui_state/GameEvents.h"

void GameManager::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    Engine::Time::SetVSyncCount(0);
    // A later copy leaves here, before it wires the overlays or subscribes, so events reach only
    // the kept controller.
    if (!Engine::KeepFirstAcrossScenes(*this, instance)) return;
    _overlays.Wire();
    _screenshotSubscription = UITemplate::ScreenshotMaker::BeforeScreenshot.Subscribe(
        [this](int width, int height) { OnBeforeScreenshot(width, height); });
    // Skipping is the pause panel's, so only a level being played is skipped.
    _skipSubscription = UITemplate::GameEvents::OnSkipAction.Subscribe([this] {
        if (_overlays.InLevel()) LevelSkip::SkipCurrentLevel(_result.goalAchieved);
    });
}

void GameManager::Start() {
    LevelNavigation::ChooseMode(LevelNavigation::STANDART_MODE);
    // The sound switch and the rewards counter are created on the first start.
    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    // Writing only when the key is absent keeps a saved switch or count from being overwritten at
    // the next start.
    if (!store.HasKey("SoundSettings")) store.SetInt("SoundSettings", 1);
    if (!store.HasKey("Rewards")) store.SetInt("Rewards", 0);
}

void GameManager::OnApplicationQuit() {
    if (instance == this) instance = nullptr;
}

void GameManager::OnDestroy() {
    _overlays.Unwire();
    UITemplate::ScreenshotMaker::BeforeScreenshot.Unsubscribe(_screenshotSubscription);
    UITemplate::GameEvents::OnSkipAction.Unsubscribe(_skipSubscription);
    // The test matters when a surplus copy is destroyed: it must not clear the pointer to the kept
    // one.
    if (instance == this) instance = nullptr;
}

void GameManager::LoadLevel() {
    Engine::World& world = GetWorld();
    _overlays.BeginLevel(world.Find("Canvas"));
    // A move, check or win left over from the last level would refer to a board that is gone, so
    // these are cleared before the new one is laid.
    _input.Reset();
    _walk.Reset();
    _result = LevelResult{};
    const Engine::PixelRect area = Engine::GameAreaOf({Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight()});
    // Uses the screenshot handler as a plain camera fit. Fit changes only the size of the view,
    // while Lay shifts the camera's position, so neither undoes the other.
    OnBeforeScreenshot(area.width, area.height);

    for (Engine::GameObject* star : world.FindGameObjectsWithTag("star-collectable")) star->AddComponent<FixedStar>();
    if (LevelHud* hud = world.FindObjectOfType<LevelHud>()) hud->Fill();
    // A failed lay ends the setup: no teaching hand is offered and _result stays as cleared above.
    if (!BoardSetup::Lay(world, ballPrefab, _board)) return;
    TeachingHand::OfferFor(world, _board);
    _result.Begin(world, world.Find("Canvas"), levelCompletedDialog_prefab);
}

void GameManager::UpdateLevel() {
    // While the track is being checked, input is not read at all, so no new move can change the
    // board under the walk.
    if (_overlays.HoldsBoard() || _walk.Checking()) return;
    if (_input.BoardState() == BoardInput::NO_MOVE && !_board.BallMoving()) {
        _walk.RecheckWhenGrown(_board, _result.goalAchieved);
    }
    const BoardInput::Outcome outcome = _input.Update(_board, _result.goalAchieved);
    // None also covers the frames in which a slide or turn is still under way, so the check is
    // asked for once per move, not once per frame.
    if (outcome == BoardInput::Outcome::None) return;
    if (outcome == BoardInput::Outcome::Moved) SoundManager::PlayClip(&SoundManager::MoveTileSound);
    // A refused swipe still counts as a move: the track is walked after it too.
    _walk.Check(_board, _result.goalAchieved);
}

// Looks at the move and the check only; an open overlay or a rolling ball does not make it false.
bool GameManager::AwaitsMove() const { return _input.BoardState() == BoardInput::NO_MOVE && !_walk.Checking(); }

void GameManager::LoadHomeScene() { LevelNavigation::LoadHomeScene(); }

void GameManager::LoadSelectLevelPackScene() { LevelNavigation::LoadSelectLevelPackScene(); }

void GameManager::LoadSelectLevelScene() { LevelNavigation::LoadSelectLevelScene(); }

void GameManager::LoadEndGameScene() { LevelNavigation::LoadEndGameScene(); }

void GameManager::LoadStandartModePacks() { LevelNavigation::LoadStandartModePacks(); }

void GameManager::LoadRotationModePacks() { LevelNavigation::LoadRotationModePacks(); }

void GameManager::RestartLevel() { LevelNavigation::RestartLevel(); }

// Acts on the kept controller, whichever object the call is bound to, and does nothing when there
// is none.
void GameManager::RestartLevelW() {
    if (instance) instance->RestartLevel();
}

void GameManager::PlayNextLevel() { LevelNavigation::PlayNextLevel(); }

void GameManager::PlayNextLevelW() {
    if (instance) instance->PlayNextLevel();
}

void GameManager::Exit() { Engine::Application::Quit(); }

void GameManager::RateUs() { Engine::Application::OpenUrl("market://details?id=" + packageName); }

void GameManager::ShareIt() {
    if (instance) instance->ShareLink();
}

// Carries the store's web page, which a browser can open, where RateUs uses the Android store
// app's own scheme.
std::string GameManager::ShareText() const {
    return "I play this new cool puzzle game - https://play.google.com/store/apps/details?id=" + packageName;
}

void GameManager::ShareLink() {
    // The desktop build has no share sheet: the text is logged with its subject.
    Engine::Log::Write("Share: New Android Game: " + ShareText());
}

// Serves both level loading and screenshots. Fit starts from the same captured size on every call,
// so repeated fits do not add up.
void GameManager::OnBeforeScreenshot(int width, int height) { _cameraFit.Fit(width, height); }

void GameManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameManager>([](auto& t) {
        t.Field("ballPrefab", &GameManager::ballPrefab)
            .Field("levelCompletedDialog_prefab", &GameManager::levelCompletedDialog_prefab)
            .Field("packageName", &GameManager::packageName)
            .Field("SettingsPrefab", &GameManager::SettingsPrefab)
            .Field("GDPRPrefab", &GameManager::GDPRPrefab)
            .Field("PausePrefab", &GameManager::PausePrefab)
            .Field("RatePrefab", &GameManager::RatePrefab)
            .Field("LanguagesPrefab", &GameManager::LanguagesPrefab)
            .Field("LeaderBoardPrefab", &GameManager::LeaderBoardPrefab)
            .Field("LeaderBoardsPrefab", &GameManager::LeaderBoardsPrefab)
            .Field("GamePlatformPrefab", &GameManager::GamePlatformPrefab)
            .Property("stars", &GameManager::Stars, &GameManager::SetStars)
            .Property("goalAchieved", &GameManager::GoalAchieved, &GameManager::SetGoalAchieved)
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
// A fresh process has no controller.
const bool registered = Engine::ResetHooks::Add("puzzle controller", [] { GameManager::instance = nullptr; });
}  // namespace
