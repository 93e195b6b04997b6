// The overlay panels of a level scene: while a level is up, the puzzle controller answers every
// screen-state change by hiding the panel of the state left and showing the one of the state
// entered, over the board and under the level's "Canvas": settings (with the consent screen made
// beside it), pause, rate, languages, the leaderboard list, a leaderboard and the game-service
// sign-in prompt. Settings stays up beneath rate and languages, and every panel beneath the
// sign-in prompt; the other panels are made anew on each show and destroyed after their hide.
// A level records no screen beneath its own play in the history, so leaving a leaderboard
// screen by the back operation falls through to Home: the level answers with GamePlay, which
// brings the player back to the level (and its result dialog) they opened the board from. Entering Pause freezes the
// board (time scale 0 and the input lock); only entering GamePlay runs it again. One change runs
// as one routine that holds BlockChangeGameState until its animations have ended, so a second
// change meanwhile is refused.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <set>
#include <string>

namespace Engine {
class SceneManager;
}
namespace UITemplate {
enum class GameState : int32_t;
}

class LevelOverlays {
public:
    // The panel templates, set in the scene on the controller that owns the overlays; a state
    // whose template is left empty shows no panel.
    struct Templates {
        const Engine::PrefabRef& settings;
        const Engine::PrefabRef& gdpr;
        const Engine::PrefabRef& pause;
        const Engine::PrefabRef& rate;
        const Engine::PrefabRef& languages;
        const Engine::PrefabRef& leaderBoard;
        const Engine::PrefabRef& leaderBoards;
        const Engine::PrefabRef& gamePlatform;
    };

    // `owner` runs the transition routines and outlives the overlays' subscriptions.
    LevelOverlays(Engine::Component& owner, Templates templates);

    // Listens to screen-state changes and scene loads. Call once, from the owner's Awake.
    void Wire();
    // Stops the subscriptions when Wire ran.
    void Unwire();

    // A level scene's play starts with `canvas` as the panels' parent: the board runs (time
    // scale 1, input lock cleared) and the state becomes GamePlay.
    void BeginLevel(Engine::GameObject* canvas);
    // A new scene is up: a transition cut off by the scene change (a button of the pause panel
    // pressed while it came in) is dropped and its block released before the new scene starts,
    // so the new scene's first state change is not refused.
    void OnSceneLoaded();

    // The transition for a state change; nothing while no level's "Canvas" lives.
    void OnGameStateChanged(UITemplate::GameState lastState, UITemplate::GameState newState);

    // True while the pause panel holds the board: the controller's per-frame step does nothing.
    bool HoldsBoard() const { return _holdsBoard; }
    // True while a level's "Canvas" lives, so the overlays answer state changes.
    bool InLevel() const { return static_cast<bool>(_canvas); }
    // The live panel of `state` (Settings, Pause, Rate, Languages, LeaderBoard, LeaderBoards,
    // GamePlatformMessage), or null.
    Engine::GameObject* PanelOf(UITemplate::GameState state) const;
    // The consent screen made beside the settings panel, or null.
    Engine::GameObject* ConsentScreen() const { return _gdpr.Get(); }

private:
    Engine::Routine Transition(UITemplate::GameState lastState, UITemplate::GameState newState);
    // The live panel to hide when leaving `lastState` for `newState`; null for one that stays
    // up beneath the next (KeepsPanelBeneath).
    Engine::GameObject* PanelToHide(UITemplate::GameState lastState, UITemplate::GameState newState) const;
    // Entering Pause holds the board (time scale 0, the controller's step idle); entering
    // GamePlay lets it go. Other states leave it as it is.
    void HoldBoardFor(UITemplate::GameState newState);
    // Makes (or for settings, reuses) the panel of `newState`; null for states without a panel.
    Engine::GameObject* PreparePanel(UITemplate::GameState newState);
    void MakeSettings();
    // Makes a fresh panel into `slot`. One still up there (left open beneath a game-platform
    // message) goes first, so a state never shows two.
    Engine::GameObject* Remake(Engine::Ref<Engine::GameObject>& slot, const Engine::PrefabRef& prefab, const char* field);
    // Instantiates `prefab` under the canvas; null when none is set, and (logged once per
    // template) when it cannot be made.
    Engine::GameObject* Make(const Engine::PrefabRef& prefab, const char* field);
    void EndTransition();
    // Whether the change left a leaderboard screen or the sign-in prompt for Home, which in a
    // level means the back operation found nothing beneath them (see the class comment).
    static bool LeavesBoardsForHome(UITemplate::GameState lastState, UITemplate::GameState newState);

    Engine::Component& _owner;
    Templates _templates;
    Engine::Ref<Engine::GameObject> _canvas;
    Engine::Ref<Engine::GameObject> _settings;
    Engine::Ref<Engine::GameObject> _gdpr;
    Engine::Ref<Engine::GameObject> _pause;
    Engine::Ref<Engine::GameObject> _rate;
    Engine::Ref<Engine::GameObject> _languages;
    Engine::Ref<Engine::GameObject> _leaderBoard;
    Engine::Ref<Engine::GameObject> _leaderBoards;
    Engine::Ref<Engine::GameObject> _gamePlatform;
    bool _holdsBoard = false;
    bool _inited = false;
    bool _transitioning = false;
    Engine::RoutineId _transition = 0;
    Engine::SubscriptionId _stateSubscription = 0;
    Engine::SceneManager* _scenes = nullptr;  // whose SceneLoaded is subscribed
    Engine::SubscriptionId _sceneSubscription = 0;
    std::set<std::string> _reported;  // template fields already logged as unusable
};
