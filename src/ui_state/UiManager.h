// The panel switcher of the home scene: one panel per screen state. On every state change it
// plays "hide" on the panel of the state left and deactivates it once the animation ended, then
// activates the panel of the new state and plays "show" ("firstShow" for the first home panel of
// the process), holding BlockChangeGameState so that no second change starts meanwhile. Its
// start sets the state Home, so the home panel comes up with the scene.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "ui_state/GameState.h"

#include <set>

namespace UITemplate {

class UiManager : public Engine::Component {
    ENGINE_COMPONENT(UiManager)
public:
    // Set in the scene: the panel of each state (any may be empty). Each panel carries an
    // Animator with the triggers "show" and "hide" (the home panel also "firstShow").
    Engine::Ref<Engine::GameObject> _homePanel;
    Engine::Ref<Engine::GameObject> _settingsPanel;
    Engine::Ref<Engine::GameObject> _packagesPanel;
    Engine::Ref<Engine::GameObject> _levelsPanel;
    Engine::Ref<Engine::GameObject> _wheelPanel;
    Engine::Ref<Engine::GameObject> _statisticPanel;
    Engine::Ref<Engine::GameObject> _rankPanel;
    Engine::Ref<Engine::GameObject> _pausePanel;
    Engine::Ref<Engine::GameObject> _levelClearPanel;
    Engine::Ref<Engine::GameObject> _gamePanel;
    Engine::Ref<Engine::GameObject> _ratePanel;
    Engine::Ref<Engine::GameObject> _languagesPanel;
    Engine::Ref<Engine::GameObject> _leaderBoardPanel;
    Engine::Ref<Engine::GameObject> _endGamePanel;
    Engine::Ref<Engine::GameObject> _leaderBoardsPanel;
    Engine::Ref<Engine::GameObject> _gamePlatformPanel;

    // True until the home panel has been shown once in this process (survives scene loads).
    static inline bool _firstLoad = true;

    // Starts the transition routine for a state change.
    void OnGameStateChanged(GameState lastState, GameState newState);
    // The transition: hide the panel of lastState (with the exceptions of the state table), then
    // show the panel of newState; each waits for its animation's end. A value outside the
    // states is logged and ends the routine with the block released.
    Engine::Routine AnimationTransition(GameState lastState, GameState newState);
    // The panel that serves `state`, or null (None, an empty field, a value outside the states).
    Engine::GameObject* PanelOf(GameState state) const;

    // Sets the time scale to 1 (a scene entered from a paused level runs again) and listens to
    // state changes.
    void Awake() override;
    // Shows the home panel: as a transition from None when the state is Home already, else by
    // setting the state Home.
    void Start() override;
    // Stops listening and releases the block, so a transition cut off by a scene change does not
    // leave the state machine blocked.
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The panel to hide when leaving `lastState` for `newState`; null for one that stays up
    // beneath the next (KeepsPanelBeneath).
    Engine::GameObject* PanelToHide(GameState lastState, GameState newState) const;
    // Whether `panel` has an Animator; one log line per panel that has none.
    bool HasAnimator(const Engine::GameObject& panel);

    Engine::SubscriptionId _stateSubscription = 0;
    std::set<const Engine::GameObject*> _reportedWithoutAnimator;
};

}  // namespace UITemplate
