// The level overlay panels: the transition routine that hides and shows them, and the pause's
// hold on the board.
#include "puzzle/LevelOverlays.h"

#include "platform/anim/PanelAnimation.h"
#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "profile/SettingsManager.h"
#include "ui_state/GameManager.h"
#include "ui_state/GameState.h"
#include "ui_state/PanelStacking.h"

using UITemplate::GameState;

LevelOverlays::LevelOverlays(Engine::Component& owner, Templates templates) : _owner(owner), _templates(templates) {}

// Repeated calls do nothing until Unwire. Both handlers capture `this`, so Unwire must run before
// this object goes away.
void LevelOverlays::Wire() {
    if (_inited) return;
    _inited = true;
    _stateSubscription = UITemplate::GameManager::OnGameStateChanged.Subscribe(
        [this](GameState lastState, GameState newState) { OnGameStateChanged(lastState, newState); });
    if (Engine::SceneManager::HasCurrent()) {
        _scenes = &Engine::SceneManager::Current();
        _sceneSubscription = _scenes->SceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(); });
    }
}

// Unsubscribes only if the manager that was subscribed to is still the current one; otherwise
// `_scenes` may point to a destroyed object. Clearing `_inited` lets Wire run again.
void LevelOverlays::Unwire() {
    if (!_inited) return;
    UITemplate::GameManager::OnGameStateChanged.Unsubscribe(_stateSubscription);
    // The scene manager may have gone first (the game shutting down).
    if (_scenes && Engine::SceneManager::HasCurrent() && &Engine::SceneManager::Current() == _scenes) {
        _scenes->SceneLoaded.Unsubscribe(_sceneSubscription);
    }
    _scenes = nullptr;
    _inited = false;
}

// The canvas is set before the state changes, because OnGameStateChanged ignores changes without
// one. The time scale is set directly, so a level begun after a pause runs without waiting for a
// transition.
void LevelOverlays::BeginLevel(Engine::GameObject* canvas) {
    _canvas = canvas;
    _holdsBoard = false;
    Engine::Time::SetTimeScale(1.0f);
    UITemplate::GameManager::SetGameState(GameState::GamePlay);
}

// A scene load can cut a transition short. The stopped routine never reaches its own end, so
// EndTransition is called here; otherwise state changes would stay blocked.
void LevelOverlays::OnSceneLoaded() {
    if (!_transitioning) return;
    _owner.StopCoroutine(_transition);
    EndTransition();
}

void LevelOverlays::OnGameStateChanged(GameState lastState, GameState newState) {
    if (!_canvas) return;  // outside level scenes the overlays stay out of it
    // The handle is kept so that OnSceneLoaded can stop the routine.
    _transition = _owner.StartCoroutine(Transition(lastState, newState));
}

Engine::GameObject* LevelOverlays::PanelOf(GameState state) const {
    switch (state) {
        case GameState::Settings: return _settings.Get();
        case GameState::Pause: return _pause.Get();
        case GameState::Rate: return _rate.Get();
        case GameState::Languages: return _languages.Get();
        case GameState::LeaderBoard: return _leaderBoard.Get();
        case GameState::LeaderBoards: return _leaderBoards.Get();
        case GameState::GamePlatformMessage: return _gamePlatform.Get();
        default: return nullptr;
    }
}

// Null when the old panel is to stay visible under the new one, or when the old state has no
// panel.
Engine::GameObject* LevelOverlays::PanelToHide(GameState lastState, GameState newState) const {
    return UITemplate::KeepsPanelBeneath(lastState, newState) ? nullptr : PanelOf(lastState);
}

// Hides the old panel, sets the board's hold, then shows the new panel, with state changes blocked
// throughout. Panels are held as Refs and fetched again after each wait, since they may be
// destroyed while an animation plays.
Engine::Routine LevelOverlays::Transition(GameState lastState, GameState newState) {
    _transitioning = true;
    UITemplate::GameManager::SetBlockChangeGameState(true);

    const Engine::Ref<Engine::GameObject> hidden = PanelToHide(lastState, newState);
    if (hidden) {
        co_await Engine::PlayPanelAnimation(hidden, "hide");
        if (Engine::GameObject* panel = hidden.Get()) _owner.GetWorld().Destroy(*panel);
    }

    // Done between the two animations: leaving the pause, the board resumes only after the pause
    // panel has gone; entering it, the board stops before the panel appears.
    HoldBoardFor(newState);
    const Engine::Ref<Engine::GameObject> shown = PreparePanel(newState);
    if (Engine::GameObject* panel = shown.Get()) {
        panel->SetActive(true);
        if (Engine::GameObject* consent = _gdpr.Get()) consent->SetAsLastSibling();  // it draws on top
        co_await Engine::PlayPanelAnimation(shown, "show");
    }
    EndTransition();
    // Comes after EndTransition, so the new change is requested with the block already lifted.
    if (LeavesBoardsForHome(lastState, newState)) UITemplate::GameManager::SetGameState(GameState::GamePlay);
}

// A board closed towards Home returns to play instead: LeaderBoard to Home is followed by
// GamePlay, while Settings to Home is not.
bool LevelOverlays::LeavesBoardsForHome(GameState lastState, GameState newState) {
    const bool board = lastState == GameState::LeaderBoard || lastState == GameState::LeaderBoards ||
                       lastState == GameState::GamePlatformMessage;
    return board && newState == GameState::Home;
}

// Only Pause and GamePlay change the hold. Settings opened from the pause keeps time at 0, and
// opened during play keeps it at 1.
void LevelOverlays::HoldBoardFor(GameState newState) {
    if (newState != GameState::Pause && newState != GameState::GamePlay) return;
    _holdsBoard = newState == GameState::Pause;
    Engine::Time::SetTimeScale(_holdsBoard ? 0.0f : 1.0f);
}

// Settings is reused while it still exists; the other panels are made anew each time they are
// shown. Null means there is nothing to show, and Transition then goes straight to its end.
Engine::GameObject* LevelOverlays::PreparePanel(GameState newState) {
    switch (newState) {
        case GameState::Settings:
            MakeSettings();
            return _settings.Get();
        case GameState::Pause: return Remake(_pause, _templates.pause, "PausePrefab");
        case GameState::Rate: return Remake(_rate, _templates.rate, "RatePrefab");
        case GameState::Languages: return Remake(_languages, _templates.languages, "LanguagesPrefab");
        case GameState::LeaderBoard: return Remake(_leaderBoard, _templates.leaderBoard, "LeaderBoardPrefab");
        case GameState::LeaderBoards: return Remake(_leaderBoards, _templates.leaderBoards, "LeaderBoardsPrefab");
        case GameState::GamePlatformMessage: return Remake(_gamePlatform, _templates.gamePlatform, "GamePlatformPrefab");
        default: return nullptr;
    }
}

void LevelOverlays::MakeSettings() {
    if (!_settings) _settings = Make(_templates.settings, "SettingsPrefab");
    // The consent screen has its own check because it outlives the settings panel, which
    // Transition destroys when hiding it.
    if (!_gdpr) {
        if (Engine::GameObject* consent = Make(_templates.gdpr, "GDPRPrefab")) {
            consent->SetActive(false);  // the settings screen's consent row opens it
            _gdpr = consent;
        }
    }
    Engine::GameObject* settings = _settings.Get();
    auto* manager = settings ? settings->GetComponent<UITemplate::SettingsManager>() : nullptr;
    // Linked on every call, since either object may be new while the other was kept.
    if (manager) manager->gdprScreen = _gdpr.Get();  // what its consent row opens
}

// Replaces the panel in `slot`. The old one is switched off before Destroy, so it is out of sight
// whenever the destruction takes effect. `field` only names the template in the log.
Engine::GameObject* LevelOverlays::Remake(Engine::Ref<Engine::GameObject>& slot, const Engine::PrefabRef& prefab,
                                          const char* field) {
    if (Engine::GameObject* old = slot.Get()) {
        old->SetActive(false);
        _owner.GetWorld().Destroy(*old);
    }
    slot = Make(prefab, field);
    return slot.Get();
}

// Returns null without a log line when there is no canvas or no template.
Engine::GameObject* LevelOverlays::Make(const Engine::PrefabRef& prefab, const char* field) {
    Engine::GameObject* canvas = _canvas.Get();
    if (!canvas) return nullptr;
    if (prefab.Empty()) return nullptr;  // this level shows no panel for that state
    Engine::GameObject* panel = Engine::SceneLoader::InstantiateResource(_owner.GetWorld(), prefab.name, canvas);
    // The insert succeeds only the first time for a field, so a template that keeps failing is
    // logged once.
    if (!panel && _reported.insert(field).second) {
        Engine::Log::Write(std::string("GameManager: ") + field + " \"" + prefab.name +
                           "\" could not be made; that overlay is not shown");
    }
    return panel;
}

// The shared end of a transition, whether it ran through or was stopped by a scene load.
void LevelOverlays::EndTransition() {
    _transitioning = false;
    UITemplate::GameManager::SetBlockChangeGameState(false);
}
