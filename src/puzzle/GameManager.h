// The puzzle controller: one long-lived object that scenes and buttons talk to. It turns a level
// scene into a playable board and runs it every frame (the touch moves, then the path walk after
// each move), keeps the outcome of the attempt, shows the level's overlay panels as the screen
// state changes, and offers the scene operations the buttons bind. The work is done by
// BoardSetup, BoardInput, PathWalk, LevelResult, LevelOverlays, LevelSkip and LevelNavigation.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "puzzle/BoardInput.h"
#include "puzzle/CameraFit.h"
#include "puzzle/LevelBoard.h"
#include "puzzle/LevelOverlays.h"
#include "puzzle/LevelResult.h"
#include "puzzle/PathWalk.h"

#include <string>

class GameManager : public Engine::Component {
    ENGINE_COMPONENT(GameManager)
public:
    // The living controller; it survives every scene load.
    static inline GameManager* instance = nullptr;

    // Set in the scene.
    Engine::PrefabRef ballPrefab;
    Engine::PrefabRef levelCompletedDialog_prefab;
    std::string packageName = "com.quillmoor.pathwell";
    // Set in the scene: the templates of the level's overlay panels (see LevelOverlays).
    Engine::PrefabRef SettingsPrefab;
    Engine::PrefabRef GDPRPrefab;
    Engine::PrefabRef PausePrefab;
    Engine::PrefabRef RatePrefab;
    Engine::PrefabRef LanguagesPrefab;
    Engine::PrefabRef LeaderBoardPrefab;
    Engine::PrefabRef LeaderBoardsPrefab;
    Engine::PrefabRef GamePlatformPrefab;

    // Level: prepare the board (once per level scene; play starts in the state GamePlay) and the
    // per-frame step, which does nothing while the pause panel holds the board.
    void LoadLevel();
    void UpdateLevel();
    // True when the board waits for the player's next move: none going, no path being checked.
    bool AwaitsMove() const;

    // The parts of the current attempt; valid until the next level scene is laid.
    LevelBoard& CurrentBoard() { return _board; }
    LevelResult& Result() { return _result; }
    const BoardInput& Input() const { return _input; }
    PathWalk& Walk() { return _walk; }
    const LevelOverlays& Overlays() const { return _overlays; }

    // Scene operations (see LevelNavigation), bound by buttons.
    void LoadHomeScene();
    void LoadSelectLevelPackScene();
    void LoadSelectLevelScene();
    void LoadEndGameScene();
    void LoadStandartModePacks();
    void LoadRotationModePacks();
    void RestartLevel();
    void PlayNextLevel();
    // The "W" forms serve the result dialog's buttons: they act on the living controller, not
    // on the copy the button was given.
    void RestartLevelW();
    void PlayNextLevelW();
    void Exit();
    void RateUs();
    // Shares a link to the game through the living controller.
    void ShareIt();

    // Fits the main camera to a screen of `width` x `height` pixels (captures its base size once).
    void OnBeforeScreenshot(int width, int height);

    // The living controller also wires the overlays, the pause panel's skip and the camera fit
    // before a store screenshot.
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void ShareLink();
    std::string ShareText() const;
    int Stars() const { return _result.stars; }
    void SetStars(int stars) { _result.stars = stars; }
    bool GoalAchieved() const { return _result.goalAchieved; }
    void SetGoalAchieved(bool achieved) { _result.goalAchieved = achieved; }

    LevelBoard _board;
    BoardInput _input;
    PathWalk _walk;
    LevelResult _result;
    CameraFit _cameraFit;
    LevelOverlays _overlays{*this, {SettingsPrefab, GDPRPrefab, PausePrefab, RatePrefab, LanguagesPrefab, LeaderBoardPrefab,
                                     LeaderBoardsPrefab, GamePlatformPrefab}};
    Engine::SubscriptionId _skipSubscription = 0;
    Engine::SubscriptionId _screenshotSubscription = 0;
};
