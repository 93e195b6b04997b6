// The panel switcher: hide and show transitions driven by the panels' animators.
#include "ui_state/UiManager.h"

#include "platform/anim/PanelAnimation.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "ui_state/GameManager.h"
#include "ui_state/PanelStacking.h"

namespace UITemplate {
namespace {

// Swaps screen panels whenever GameManager reports a state change. Each change starts
// AnimationTransition, a coroutine that blocks further state changes, hides the old panel, shows
// the new one and lifts the block. Start sends the first showing of the home panel down the same
// path. The block lives in GameManager and _firstLoad is static, so both outlast a single
// switcher.
bool IsScreenState(GameState state) { return !GameStateName(state).empty(); }

}  // namespace

void UiManager::Awake() {
    Engine::Time::SetTimeScale(1.0f);
    // Subscribed in Awake so that the change to Home made in Start is already heard.
    _stateSubscription = GameManager::OnGameStateChanged.Subscribe(
        [this](GameState lastState, GameState newState) { OnGameStateChanged(lastState, newState); });
}

void UiManager::Start() {
    // The state outlives a scene, so it may already be Home. SetGameState would then return
    // without raising an event and no panel would appear, so the transition is started directly,
    // from None, which has no panel to hide.
    if (GameManager::GameState() == GameState::Home) {
        StartCoroutine(AnimationTransition(GameState::None, GameState::Home));
    } else {
        GameManager::SetGameState(GameState::Home);
    }
}

void UiManager::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(_stateSubscription);
    // The flag is static: if this switcher goes away in mid-transition, a block left set would
    // keep refusing state changes.
    GameManager::SetBlockChangeGameState(false);
}

void UiManager::OnGameStateChanged(GameState lastState, GameState newState) {
    StartCoroutine(AnimationTransition(lastState, newState));
}

Engine::GameObject* UiManager::PanelOf(GameState state) const {
    switch (state) {
        case GameState::Home: return _homePanel.Get();
        case GameState::Settings: return _settingsPanel.Get();
        case GameState::Packages: return _packagesPanel.Get();
        case GameState::Levels: return _levelsPanel.Get();
        case GameState::Wheel: return _wheelPanel.Get();
        case GameState::Statistics: return _statisticPanel.Get();
        case GameState::Rank: return _rankPanel.Get();
        case GameState::Pause: return _pausePanel.Get();
        case GameState::LevelClear: return _levelClearPanel.Get();
        case GameState::GamePlay: return _gamePanel.Get();
        case GameState::Rate: return _ratePanel.Get();
        case GameState::Languages: return _languagesPanel.Get();
        case GameState::LeaderBoard: return _leaderBoardPanel.Get();
        case GameState::EndGame: return _endGamePanel.Get();
        case GameState::LeaderBoards: return _leaderBoardsPanel.Get();
        case GameState::GamePlatformMessage: return _gamePlatformPanel.Get();
        // None ends up here, and an unassigned panel field is treated the same way: callers take
        // null as nothing to hide or show.
        default: return nullptr;
    }
}

Engine::GameObject* UiManager::PanelToHide(GameState lastState, GameState newState) const {
    return KeepsPanelBeneath(lastState, newState) ? nullptr : PanelOf(lastState);
}

bool UiManager::HasAnimator(const Engine::GameObject& panel) {
    const bool has = Engine::HasPanelAnimator(panel);
    // insert reports true only for a pointer not yet in the set, so each panel is logged once
    // however often it is switched.
    if (!has && _reportedWithoutAnimator.insert(&panel).second) {
        Engine::Log::Write("UiManager: panel \"" + panel.Name() + "\" has no Animator; it is switched without animation");
    }
    return has;
}

Engine::Routine UiManager::AnimationTransition(GameState lastState, GameState newState) {
    // Taken before any wait and released on each path that ends the coroutine. An added early exit
    // must release it too, or SetGameState keeps dropping changes.
    GameManager::SetBlockChangeGameState(true);
    // None has a name in the table and so passes; a value such as 17 has none and is refused.
    if (!IsScreenState(lastState) || !IsScreenState(newState)) {
        Engine::Log::Write("UiManager: lastState " + std::to_string(static_cast<int>(lastState)) + " or newState " +
                           std::to_string(static_cast<int>(newState)) + " is not a screen state; no transition");
        GameManager::SetBlockChangeGameState(false);
        co_return;
    }

    // Held as a Ref because the panel may be destroyed while its hide animation is awaited; it is
    // looked up again before being switched off.
    Engine::Ref<Engine::GameObject> hidden = PanelToHide(lastState, newState);
    if (hidden) {
        if (HasAnimator(*hidden.Get())) co_await Engine::PlayPanelAnimation(hidden, "hide");
        if (Engine::GameObject* panel = hidden.Get()) panel->SetActive(false);
    }

    // Runs after the old panel is hidden, and before the check for a missing panel, so normal
    // speed returns even where this switcher has no home panel.
    if (newState == GameState::Home) Engine::Time::SetTimeScale(1.0f);
    Engine::GameObject* shown = PanelOf(newState);
    if (!shown) {
        GameManager::SetBlockChangeGameState(false);
        co_return;
    }
    // Only a switcher with a home panel uses up the first showing: one that serves other
    // panels (the pack grid's statistics) leaves it to the home scene.
    const char* trigger = "show";
    if (newState == GameState::Home && _firstLoad) {
        _firstLoad = false;
        trigger = "firstShow";
    }
    // Activated before the animation is requested; for a panel without an Animator this line is
    // the whole showing.
    shown->SetActive(true);
    if (HasAnimator(*shown)) co_await Engine::PlayPanelAnimation(shown, trigger);
    GameManager::SetBlockChangeGameState(false);
}

void UiManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UiManager>([](auto& t) {
        t.Field("_homePanel", &UiManager::_homePanel)
            .Field("_settingsPanel", &UiManager::_settingsPanel)
            .Field("_packagesPanel", &UiManager::_packagesPanel)
            .Field("_levelsPanel", &UiManager::_levelsPanel)
            .Field("_wheelPanel", &UiManager::_wheelPanel)
            .Field("_statisticPanel", &UiManager::_statisticPanel)
            .Field("_rankPanel", &UiManager::_rankPanel)
            .Field("_pausePanel", &UiManager::_pausePanel)
            .Field("_levelClearPanel", &UiManager::_levelClearPanel)
            .Field("_gamePanel", &UiManager::_gamePanel)
            .Field("_ratePanel", &UiManager::_ratePanel)
            .Field("_languagesPanel", &UiManager::_languagesPanel)
            .Field("_leaderBoardPanel", &UiManager::_leaderBoardPanel)
            .Field("_endGamePanel", &UiManager::_endGamePanel)
            .Field("_leaderBoardsPanel", &UiManager::_leaderBoardsPanel)
            .Field("_gamePlatformPanel", &UiManager::_gamePlatformPanel);
    });
}

namespace {
// _firstLoad is cleared once and survives scene loads, so a reset has to set it again for the next
// home panel to use "firstShow".
const bool registered = Engine::ResetHooks::Add("first home panel", [] { UiManager::_firstLoad = true; });
}  // namespace

}  // namespace UITemplate
