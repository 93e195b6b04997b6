// The screen-state machine: the one current GameState of the process, the history of states
// to return to, the back operation that walks it, and the switch that refuses changes while a
// panel animation runs. The component keeps itself across scene loads, turns the back key into
// the back operation and saves the player profile when the app leaves the foreground.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "ui_state/GameState.h"

#include <vector>

namespace UITemplate {

class GameManager : public Engine::Component {
    ENGINE_COMPONENT(UITemplate::GameManager)
public:
    // The living component (null before the first one wakes and after it is destroyed).
    static inline GameManager* Instance = nullptr;
    // States to return to; the last entry is the most recent. Lives for the process.
    static inline std::vector<UITemplate::GameState> LastStates;
    // Raised after every accepted state change with (state left, state entered).
    static inline Engine::Event<UITemplate::GameState, UITemplate::GameState> OnGameStateChanged;
    // Raised after every back operation, also when it changed nothing.
    static inline Engine::Event<> SpecificLastState;

    // The current screen state.
    static UITemplate::GameState GameState() { return _gameState; }
    // Switches to `state` and records the state left in the history; dropped while changes are
    // blocked or when `state` is already current.
    static void SetGameState(UITemplate::GameState state);
    // True while every state change is refused (a panel transition or the wheel is running).
    static bool BlockChangeGameState() { return _blockChangeGameState; }
    static void SetBlockChangeGameState(bool block) { _blockChangeGameState = block; }
    // The back operation: fixed shortcuts for the main screens (GamePlay pauses, Pause resumes
    // GamePlay), else the most recent history entry; always raises SpecificLastState afterwards.
    static void ToLastState();
    // True when the platform reports the internet as reachable.
    static bool IsInternetAvailable();

    // Back to a fresh process: state None, empty history, not blocked, events without listeners.
    static void Reset();

    // Becomes Instance and survives scene loads; a later copy destroys its own object instead.
    void Awake() override;
    // After all frame updates: a back-key press this frame runs ToLastState.
    void LateUpdate() override;
    // Going to the background (paused true) saves the player profile; resuming does nothing.
    void OnApplicationPause(bool paused) override;
    // Saves the player profile: a desktop window closes without going to the background first.
    void OnApplicationQuit() override;
    // Clears Instance when it is this one.
    void OnDestroy() override;

    // Registers the type as "UITemplate::GameManager" (the puzzle controller is "GameManager").
    static void Register(Engine::ComponentRegistry& registry);

private:
    // Whether leaving `left` for `entered` records `left` (true) or drops the newest entry.
    static bool RecordsLeftState(UITemplate::GameState left, UITemplate::GameState entered);
    // Removes the earliest entry equal to the newest one, when the history holds two or more.
    static void PopLastState();

    static inline UITemplate::GameState _gameState = UITemplate::GameState::None;
    static inline bool _blockChangeGameState = false;
};

}  // namespace UITemplate
