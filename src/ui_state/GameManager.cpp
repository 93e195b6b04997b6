// The screen-state machine: state changes with their history rules, the back operation, and
// the long-lived component that feeds it the back key and saves the profile on pause.

#include "ui_state/GameManager.h"

#include "platform/app/Application.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Input.h"
#include "platform/core/KeepFirstAcrossScenes.h"
#include "profile/Scores.h"
#include "ui_state/GameEvents.h"

#include <algorithm>

namespace UITemplate {

void GameManager::SetGameState(UITemplate::GameState state) {
    if (_blockChangeGameState) return;
    const UITemplate::GameState left = _gameState;
    if (state == left) return;
    _gameState = state;
    // The rules read the history as it was before this change (LevelClear and EndGame look at
    // its newest entry).
    if (RecordsLeftState(left, state)) {
        LastStates.push_back(left);
    } else {
        PopLastState();
    }
    OnGameStateChanged.Raise(left, state);
}

bool GameManager::RecordsLeftState(UITemplate::GameState left, UITemplate::GameState entered) {
    using S = UITemplate::GameState;
    const bool cameFromHome = !LastStates.empty() && LastStates.back() == S::Home;
    switch (left) {
        case S::None:
        case S::Home: return true;
        case S::Settings: return entered != S::Home && entered != S::Pause;
        case S::Packages: return entered == S::Levels;
        case S::Pause: return entered != S::Home && entered != S::Levels && entered != S::GamePlay;
        case S::LevelClear: return entered == S::Rank || cameFromHome;
        case S::EndGame: return entered == S::Rate || cameFromHome;
        case S::LeaderBoards: return entered != S::Home;
        default: return false;  // overlays and deeper screens give back the screen below them
    }
}

void GameManager::PopLastState() {
    if (LastStates.size() < 2) return;
    const auto earliest = std::find(LastStates.begin(), LastStates.end(), LastStates.back());
    LastStates.erase(earliest);
}

void GameManager::ToLastState() {
    using S = UITemplate::GameState;
    switch (_gameState) {
        case S::Home: break;
        case S::Packages: SetGameState(S::Home); break;
        case S::Levels: SetGameState(S::Packages); break;
        case S::GamePlay: SetGameState(S::Pause); break;  // the back key pauses the game
        // ... and resumes it. Entering GamePlay drops the screen the level was opened from, so
        // the history would lead home and leave the board frozen with no panel up.
        case S::Pause: SetGameState(S::GamePlay); break;
        default: {
            const bool hasPrevious = !LastStates.empty() && LastStates.back() != S::None;
            SetGameState(hasPrevious ? LastStates.back() : S::Home);
            break;
        }
    }
    SpecificLastState.Raise();
}

bool GameManager::IsInternetAvailable() { return Engine::Application::InternetReachable(); }

void GameManager::Reset() {
    _gameState = UITemplate::GameState::None;
    _blockChangeGameState = false;
    LastStates.clear();
    OnGameStateChanged = {};
    SpecificLastState = {};
}

void GameManager::Awake() { Engine::KeepFirstAcrossScenes(*this, Instance); }

void GameManager::LateUpdate() {
    if (Instance != this) return;
    if (Engine::Input::BackKeyReleasedThisFrame()) ToLastState();
}

void GameManager::OnApplicationPause(bool paused) {
    if (Instance == this && paused) Scores::Save();
}

void GameManager::OnApplicationQuit() {
    // A phone always goes to the background before it quits; a desktop window closes without
    // that step, so the profile is saved here too.
    if (Instance == this) Scores::Save();
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::Register(Engine::ComponentRegistry& registry) { registry.Register<GameManager>(); }

namespace {
const bool registered = Engine::ResetHooks::Add("screen states", GameManager::Reset);
const bool registeredActions = Engine::ResetHooks::Add("screen actions", [] {
    GameEvents::OnContinueAction = {};
    GameEvents::OnRestartAction = {};
    GameEvents::OnSkipAction = {};
    GameEvents::OnNextLevelAction = {};
    GameEvents::OnHintAction = {};
});
}  // namespace

}  // namespace UITemplate
