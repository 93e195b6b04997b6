// The home scene's panel switcher: the first home panel with "firstShow", later ones with "show",
// the block held for the length of a transition, which panel is hidden for which change, and a
// state value outside the screen states.
#include "screens/ScreenFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "profile/GameScores.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"
#include "ui_state/UiManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using UITemplate::GameState;
using StateMachine = UITemplate::GameManager;

class PanelSwitcher : public ScreenFixture {
protected:
    UITemplate::UiManager& Switcher() { return *game.World().FindObjectOfType<UITemplate::UiManager>(); }
    bool Blocked() { return StateMachine::BlockChangeGameState(); }
    bool RunTransition() { return game.FramesUntil([&] { return !Blocked(); }, 120); }
    static bool InState(Engine::GameObject* panel, const char* state) {
        return panel->GetComponent<Engine::Animator>()->IsInState(state);
    }
    // An inactive panel under the canvas, with the standard panel controller.
    Engine::GameObject* MakePanel(const std::string& name) {
        const Engine::Json prefab = Engine::Json::parse(R"({"format": 1, "object": {"name": ")" + name +
                                                        R"(", "active": false, "rectTransform": {},
            "components": [{"component": "CanvasGroup"},
                           {"component": "Animator", "controller": "animations/Panel.controller.json",
                            "updateMode": "UnscaledTime"}]}})");
        return Engine::SceneLoader::Instantiate(game.World(), prefab, "test panel", Find("Canvas"));
    }
};

TEST_F(PanelSwitcher, TheFirstHomePanelPlaysFirstShowAndHoldsTheBlockUntilItEnds) {
    ReachHome();
    Engine::GameObject* home = Find("HomePanel");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(StateMachine::GameState(), GameState::Home);
    EXPECT_TRUE(InState(home, "firstShow"));
    EXPECT_TRUE(Blocked());
    StateMachine::SetGameState(GameState::Settings);
    EXPECT_EQ(StateMachine::GameState(), GameState::Home) << "refused while the panel animates";
    ASSERT_TRUE(RunTransition());
    EXPECT_FALSE(UITemplate::UiManager::_firstLoad);
}

TEST_F(PanelSwitcher, ComingBackHomeFromAPausedLevelRunsTimeAndShowsThePanelWithShow) {
    StartGame();
    ASSERT_TRUE(RunTransition());
    Engine::Time::SetTimeScale(0.0f);
    Engine::SceneManager::LoadScene("HomeScene");
    game.Frames(2);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(InState(Find("HomePanel"), "show"));
    EXPECT_TRUE(RunTransition());
}

struct Step {
    GameState to;
    std::vector<const char*> activeAfter;  // panels active once the transition ended
    std::vector<const char*> inactiveAfter;
    const char* shownWithShow;  // the panel that received "show"
};

TEST_F(PanelSwitcher, EachChangeHidesThePanelLeftExceptBeneathRateLanguagesAndPlatformMessages) {
    StartGame();
    ASSERT_TRUE(RunTransition());
    UITemplate::UiManager& switcher = Switcher();
    switcher._settingsPanel = MakePanel("Settings");
    switcher._ratePanel = MakePanel("Rate");
    switcher._gamePlatformPanel = MakePanel("Platform");
    const Step steps[] = {
        {GameState::Settings, {"Settings"}, {"HomePanel"}, "Settings"},
        {GameState::Rate, {"Settings", "Rate"}, {}, "Rate"},
        {GameState::Settings, {"Settings"}, {"Rate"}, "Settings"},
        {GameState::GamePlatformMessage, {"Settings", "Platform"}, {}, "Platform"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(UITemplate::GameStateName(step.to)));
        StateMachine::SetGameState(step.to);
        ASSERT_TRUE(RunTransition());
        for (const char* name : step.activeAfter) EXPECT_NE(Find(name), nullptr) << name << " should be up";
        for (const char* name : step.inactiveAfter) EXPECT_EQ(Find(name), nullptr) << name << " should be hidden";
        EXPECT_TRUE(InState(Find(step.shownWithShow), "show"));
    }
}

// The back key is read after the animations of its frame stepped; the settings panel it closes
// still fades out before it is put away.
TEST_F(PanelSwitcher, TheBackKeysHideOfTheSettingsPanelPlaysToItsEnd) {
    game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);  // no consent question takes the key
    StartGame();
    ASSERT_TRUE(RunTransition());
    StateMachine::SetGameState(GameState::Settings);
    ASSERT_TRUE(RunTransition());
    Engine::GameObject* settings = Find("SettingsPanel");
    ASSERT_NE(settings, nullptr);
    Back();
    game.Frames(2);
    EXPECT_TRUE(settings->ActiveSelf()) << "still fading out";
    EXPECT_TRUE(InState(settings, "hide"));
    const float alpha = settings->GetComponent<Engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    ASSERT_TRUE(RunTransition());
    EXPECT_FALSE(settings->ActiveSelf());
}

// The settings stay up beneath the language list and the rating panel; when either closes,
// the settings do not fade out and in again.
TEST_F(PanelSwitcher, TheSettingsLeftUpBeneathAnOverlayStayLitWhenItCloses) {
    StartGame();
    ASSERT_TRUE(RunTransition());
    StateMachine::SetGameState(GameState::Settings);
    ASSERT_TRUE(RunTransition());
    const Engine::CanvasGroup* settings = Find("SettingsPanel")->GetComponent<Engine::CanvasGroup>();
    for (GameState over : {GameState::Languages, GameState::Rate}) {
        SCOPED_TRACE(std::string(UITemplate::GameStateName(over)));
        StateMachine::SetGameState(over);
        ASSERT_TRUE(RunTransition());
        StateMachine::SetGameState(GameState::Settings);
        float faintest = settings->alpha;
        ASSERT_TRUE(game.FramesUntil([&] {
            faintest = std::min(faintest, settings->alpha);
            return !Blocked();
        }, 120));
        EXPECT_EQ(faintest, 1.0f);
    }
}

TEST_F(PanelSwitcher, AStateOutsideTheScreenStatesIsLoggedAndReleasesTheBlock) {
    StartGame();
    ASSERT_TRUE(RunTransition());
    TestSupport::LogGuard log;
    log.Expect("lastState 40 or newState 1 is not a screen state");
    Switcher().OnGameStateChanged(static_cast<GameState>(40), GameState::Home);
    EXPECT_FALSE(Blocked());
    EXPECT_NE(Find("HomePanel"), nullptr);
}

}  // namespace
