// The overlay panels of a level scene, played through the real game: the back key pauses and
// resumes, each screen state shows and hides its panel as the state table says, a change during
// a transition is refused, the pause holds the board and the ball and lets them go on where they
// stood, and the pause panel's buttons restart, skip for coins and go home.
#include "PuzzleFixture.h"

#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageTextPic.h"
#include "platform/anim/Animator.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/Scores.h"
#include "profile/SettingsManager.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "services/ScreenshotMaker.h"
#include "services/Utilities.h"
#include "ui_state/GameEvents.h"
#include "ui_state/GameManager.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using UITemplate::GameState;
using StateMachine = UITemplate::GameManager;

// Shared steps for the overlay tests. The harness advances the game only when frames are run, so
// each helper that gives input also runs the frames that let it be read. Panels are looked up
// through the overlays on each use instead of being stored, because a hidden panel is destroyed
// and a kept pointer would go stale.
class LevelOverlaysTest : public PuzzleFixture {
protected:
    // Runs frames until no transition holds the state machine (false after two seconds).
    bool Settle() { return game.FramesUntil([] { return !StateMachine::BlockChangeGameState(); }, 120); }
    // The key is read during the one frame run here, so the state has already changed on return,
    // but the show or hide it starts is usually still playing. Call Settle before anything that
    // needs the panel at rest.
    void BackKey() {
        Engine::Input::BackKey();
        game.Frames(1);
    }
    const LevelOverlays& Overlays() { return Manager().Overlays(); }
    // How many objects directly under the level's "Canvas" are called `name`.
    int CountOnCanvas(const std::string& name) {
        // Counting every direct child, instead of finding one by name, exposes a duplicate panel
        // or one left behind after the overlays let go of it.
        int count = 0;
        for (Engine::GameObject* child : game.World().Find("Canvas")->Children()) count += child->Name() == name ? 1 : 0;
        return count;
    }
    // Gives null when no pause panel is up, when the card has no child of that name, or when that
    // child has no button. It does not wait for the panel's show, so a test can reach a button in
    // the middle of a transition.
    Engine::Button* PauseButton(const char* name) {
        Engine::GameObject* pause = Overlays().PanelOf(GameState::Pause);
        Engine::GameObject* button = pause ? pause->FindChild(std::string("Card/") + name) : nullptr;
        return button ? button->GetComponent<Engine::Button>() : nullptr;
    }
    // Taps a button of the pause panel with a finger once the panel has come in.
    void TapPauseButton(const char* name) {
        // A failed ASSERT leaves only this helper. The calling test carries on with the failure
        // recorded, so the checks after the call may then fail as well.
        ASSERT_TRUE(Settle());
        Engine::Button* button = PauseButton(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(game.Tap(button->Owner())) << name;
        // Two frames let the press take effect but do not cover a hide it may start; callers that
        // need the hide finished use Settle afterwards.
        game.Frames(2);
    }
    // Opens the shipped first level through the scene manager, as the level grid does, and lets
    // it grow in.
    void OpenFirstLevel() {
        ASSERT_TRUE(game.Load("LP1_level-1"));
        // Sixty frames are one second of play at the harness's step.
        game.Frames(60);
    }
    std::string Scene() const { return Engine::SceneManager::ActiveSceneName(); }
};

TEST_F(LevelOverlaysTest, PlayStartsInGamePlayAndTheBackKeyPausesAndResumesInTheSameScene) {
    OpenFirstLevel();
    EXPECT_EQ(StateMachine::GameState(), GameState::GamePlay) << "the level's start enters GamePlay";
    BackKey();
    EXPECT_EQ(StateMachine::GameState(), GameState::Pause);
    ASSERT_TRUE(Settle());
    BackKey();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StateMachine::GameState(), GameState::GamePlay) << "back from the pause resumes";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Overlays().HoldsBoard());
    EXPECT_EQ(Overlays().PanelOf(GameState::Pause), nullptr);
    // Frames run on after the resume so that a late scene change or a panel that was not destroyed
    // would show up in the two checks below.
    game.Frames(2);
    EXPECT_EQ(Scene(), "LP1_level-1") << "the back key never leaves the level for the grid";
    EXPECT_EQ(CountOnCanvas("PausePanel"), 0) << "the hidden pause panel is destroyed";
}

// One walk through the state table of a level: each step changes the state (directly, as a
// panel's button would, or by the back key), lets its transition end, then checks which panels
// live, the time scale and the board's input lock.
TEST_F(LevelOverlaysTest, EachStateChangeShowsAndHidesThePanelsTheStateTableNames) {
    LoadFixture("needs_a_slide");
    // None is borrowed as a marker, so a row of this table cannot ask for the real None state.
    const GameState BACK = GameState::None;  // the step is the back key
    struct Step {
        const char* name;
        GameState change;
        GameState state;
        std::set<GameState> panels;  // the states whose panel lives afterwards
        bool paused;
    };
    // The rows form one continuous walk: each starts in the state and with the panels the row
    // before left, and a back row's result depends on how its state was reached. Back from Rate
    // gives Settings, while back from that same Settings gives Pause. Inserting or moving a row
    // therefore changes what the later rows must expect.
    const Step steps[] = {
        {"back pauses", BACK, GameState::Pause, {GameState::Pause}, true},
        {"settings over a pause hides the pause", GameState::Settings, GameState::Settings, {GameState::Settings}, true},
        {"rate keeps settings beneath", GameState::Rate, GameState::Rate, {GameState::Settings, GameState::Rate}, true},
        {"back from rate to settings", BACK, GameState::Settings, {GameState::Settings}, true},
        {"languages keep settings beneath", GameState::Languages, GameState::Languages,
         {GameState::Settings, GameState::Languages}, true},
        {"back from languages to settings", BACK, GameState::Settings, {GameState::Settings}, true},
        {"back from settings to the pause", BACK, GameState::Pause, {GameState::Pause}, true},
        {"a game-platform message hides nothing and shows nothing", GameState::GamePlatformMessage,
         GameState::GamePlatformMessage, {GameState::Pause}, true},
        {"back to the pause: still one pause panel", BACK, GameState::Pause, {GameState::Pause}, true},
        {"settings, then straight to play", GameState::Settings, GameState::Settings, {GameState::Settings}, true},
        {"GamePlay resumes from settings too", GameState::GamePlay, GameState::GamePlay, {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.change == BACK) {
            BackKey();
        } else {
            StateMachine::SetGameState(step.change);
        }
        // The transition has to end before the next row, since a change asked for while it runs
        // would be refused and the walk would fall out of step.
        ASSERT_TRUE(Settle());
        game.Frames(1);  // destroyed panels are gone at the end of the frame
        EXPECT_EQ(StateMachine::GameState(), step.state);
        // Each state is checked both ways, present and absent. In the "rate keeps settings
        // beneath" row, Settings and Rate must have a panel while Pause and Languages must have
        // none.
        for (GameState state : {GameState::Settings, GameState::Pause, GameState::Rate, GameState::Languages}) {
            EXPECT_EQ(Overlays().PanelOf(state) != nullptr, step.panels.count(state) == 1) << static_cast<int>(state);
        }
        // PanelOf yields a single pointer and cannot reveal a second pause panel, so the canvas is
        // counted too. This matters most on the return from the game-platform message, where the
        // pause panel was never hidden and must not be made again.
        EXPECT_EQ(CountOnCanvas("PausePanel"), step.panels.count(GameState::Pause) ? 1 : 0);
        EXPECT_EQ(Engine::Time::TimeScale(), step.paused ? 0.0f : 1.0f);
        EXPECT_EQ(Overlays().HoldsBoard(), step.paused);
        // Rows without a settings panel skip this check. The walk opens the settings a second time
        // after they were hidden, so the link to the consent screen has to hold for the later
        // panel as well as the first.
        if (Engine::GameObject* settings = Overlays().PanelOf(GameState::Settings)) {
            EXPECT_EQ(settings->GetComponent<UITemplate::SettingsManager>()->gdprScreen.Get(), Overlays().ConsentScreen())
                << "the settings' consent row opens the consent screen made beside it";
        }
    }
    // The walk has ended in GamePlay with no panel alive, so this also requires the consent screen
    // to outlive the settings panel.
    ASSERT_NE(Overlays().ConsentScreen(), nullptr) << "the consent screen was made beside the settings panel";
    EXPECT_FALSE(Overlays().ConsentScreen()->ActiveSelf()) << "and waits, inactive, for the settings' consent row";
}

// The settings stay up beneath the language list and the rating panel; when either closes,
// the settings do not fade out and in again.
TEST_F(LevelOverlaysTest, TheSettingsLeftUpBeneathAnOverlayStayLitWhenItCloses) {
    LoadFixture("needs_a_slide");
    BackKey();
    ASSERT_TRUE(Settle());
    StateMachine::SetGameState(GameState::Settings);
    ASSERT_TRUE(Settle());
    // This pointer is kept through both passes, which works only because the settings panel must
    // stay alive beneath each overlay.
    const Engine::CanvasGroup* settings = Overlays().PanelOf(GameState::Settings)->GetComponent<Engine::CanvasGroup>();
    for (GameState over : {GameState::Languages, GameState::Rate}) {
        SCOPED_TRACE(static_cast<int>(over));
        StateMachine::SetGameState(over);
        ASSERT_TRUE(Settle());
        BackKey();
        ASSERT_EQ(StateMachine::GameState(), GameState::Settings);
        // The lowest alpha is gathered while waiting, because the final value alone would hide a
        // flicker: a panel going 1, 0.4, 1 ends lit but leaves 0.4 here. The wait's condition does
        // the sampling as well as telling when the transition is over.
        float faintest = settings->alpha;
        ASSERT_TRUE(game.FramesUntil([&] {
            faintest = std::min(faintest, settings->alpha);
            return !StateMachine::BlockChangeGameState();
        }, 120));
        EXPECT_EQ(faintest, 1.0f);
    }
}

TEST_F(LevelOverlaysTest, AChangeWhileAPanelComesInIsRefusedAndNothingIsHalfShown) {
    LoadFixture("needs_a_slide");
    BackKey();
    ASSERT_TRUE(StateMachine::BlockChangeGameState()) << "the pause panel's show is running";
    // Settings are asked for twice during the show, right after the key's frame and again three
    // frames (0.05 s) later, so the refusal is tested at more than one point of the animation.
    StateMachine::SetGameState(GameState::Settings);
    game.Frames(3);
    StateMachine::SetGameState(GameState::Settings);
    EXPECT_EQ(StateMachine::GameState(), GameState::Pause);
    ASSERT_TRUE(Settle());
    // A refused change is dropped, not queued: once the show ends, no settings panel appears by
    // itself, and the same request has to be made again below.
    EXPECT_EQ(Overlays().PanelOf(GameState::Settings), nullptr);
    EXPECT_NE(Overlays().PanelOf(GameState::Pause), nullptr);
    StateMachine::SetGameState(GameState::Settings);
    EXPECT_EQ(StateMachine::GameState(), GameState::Settings) << "accepted once the show has ended";
}

TEST_F(LevelOverlaysTest, RapidBackPressesDuringTheAnimationsGiveOnePanelAndNoStuckBlock) {
    StartFixture("needs_a_slide");  // within the level's first second, tiles still growing in
    // Each press runs one frame, so all six fall within a tenth of a second.
    for (int press = 0; press < 6; ++press) BackKey();
    ASSERT_TRUE(Settle());
    game.Frames(1);
    EXPECT_EQ(StateMachine::GameState(), GameState::Pause) << "only the first press got through the pause's show";
    EXPECT_EQ(CountOnCanvas("PausePanel"), 1);
    for (int press = 0; press < 6; ++press) BackKey();
    ASSERT_TRUE(Settle()) << "the block is released once the animations end";
    game.Frames(1);
    // The second burst may end in either state. What matters is that the panel count, the board's
    // hold and the time scale all agree with whichever state it is.
    const bool paused = StateMachine::GameState() == GameState::Pause;
    ASSERT_TRUE(paused || StateMachine::GameState() == GameState::GamePlay);
    EXPECT_EQ(CountOnCanvas("PausePanel"), paused ? 1 : 0);
    EXPECT_EQ(Overlays().HoldsBoard(), paused);
    EXPECT_EQ(Engine::Time::TimeScale(), paused ? 0.0f : 1.0f);
}

// The back key is read late in the frame, after the animations stepped: the hide it starts must
// still play (0.15 s) before the panel goes and play resumes.
TEST_F(LevelOverlaysTest, TheBackKeysHideOfThePausePanelPlaysToItsEndBeforePlayResumes) {
    LoadFixture("needs_a_slide");
    BackKey();
    ASSERT_TRUE(Settle());
    BackKey();
    // Four frames are about 0.07 s, less than half of the 0.15 s hide, so the alpha must lie
    // strictly between its ends: 0 would mean the hide was cut short, 1 that it never began to
    // fade.
    game.Frames(4);
    Engine::GameObject* pause = Overlays().PanelOf(GameState::Pause);
    ASSERT_NE(pause, nullptr) << "the panel is still fading out";
    EXPECT_TRUE(pause->GetComponent<Engine::Animator>()->IsInState("hide"));
    const float alpha = pause->GetComponent<Engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_TRUE(StateMachine::BlockChangeGameState());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the board waits for the hide";
    ASSERT_TRUE(Settle());
    game.Frames(1);
    EXPECT_EQ(CountOnCanvas("PausePanel"), 0);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(LevelOverlaysTest, PauseFreezesTheBallMidRollAndContinueRollsItOnFromTheSamePlace) {
    LoadFixture("needs_a_slide");
    Swipe(Cell(1, 1), Cell(1, 0));
    ASSERT_TRUE(game.FramesUntil([&] { return TheBall().move; }, 30));
    game.Frames(3);
    BackKey();
    // Read after the key's frame, because the ball may still move in that frame before the key is
    // handled.
    const Engine::Vec3 frozen = TheBall().Owner().GetTransform().Position();
    game.Frames(60);
    EXPECT_EQ(TheBall().Owner().GetTransform().Position(), frozen) << "a second of pause moves nothing";
    EXPECT_FALSE(Manager().Result().goalAchieved);

    int continued = 0;
    UITemplate::GameEvents::OnContinueAction.Subscribe([&] { ++continued; });
    TapPauseButton("ContinueButton");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(StateMachine::GameState(), GameState::GamePlay);
    // Settle returns on the first frame without a block, and the ball must not have moved by then;
    // the two frames after it must move it.
    EXPECT_EQ(TheBall().Owner().GetTransform().Position(), frozen) << "the board waits for the panel's hide";
    game.Frames(2);
    const Engine::Vec3 resumed = TheBall().Owner().GetTransform().Position();
    EXPECT_NE(resumed, frozen) << "the ball rolls again";
    // The limit is under half a cell at the fixtures' pitch of 1.06, so a jump to another cell
    // would fail.
    EXPECT_LT((resumed - frozen).Length(), 0.5f) << "from where it stood, not from the start";
    ASSERT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 120));
}

TEST_F(LevelOverlaysTest, ThePausedBoardTakesNoMovesEvenWhileItGrowsIn) {
    StartFixture("needs_a_slide");
    BackKey();
    Engine::GameObject* straight = TileAt(1, 1);
    ASSERT_NE(straight, nullptr);
    const Engine::Vec3 place = straight->GetTransform().Position();
    const Engine::Vec3 scale = straight->GetTransform().LocalScale();
    // This is the slide that solves the board in normal play, so a lock that let it through would
    // change the cells checked below.
    Swipe(Cell(1, 1), Cell(1, 0));
    game.Frames(30);
    EXPECT_EQ(straight->GetTransform().Position(), place) << "the swipe under the pause panel moved nothing";
    EXPECT_EQ(straight->GetTransform().LocalScale(), scale) << "the grow-in waits too";
    EXPECT_EQ(TileAt(1, 0), nullptr);

    TapPauseButton("ContinueButton");
    // A second of running play would bring out a swipe that had been stored during the pause.
    game.Frames(60);
    EXPECT_EQ(straight->GetTransform().Position(), place) << "no move was kept for later";
    // The very same swipe now works, which shows that the pause, and not the gesture, stopped the
    // first one.
    Swipe(Cell(1, 1), Cell(1, 0));
    EXPECT_TRUE(game.FramesUntil([&] { return TileAt(1, 0) == straight; }, 60)) << "moves are taken again";
}

TEST_F(LevelOverlaysTest, SkipCanBePressedFromItsPriceUpAndPaysForTheNextLevel) {
    const int price = UITemplate::Utilities::AppInfo().NumCoinForSkipGame;
    // The price is pinned because the caption check below compares with the literal "30".
    ASSERT_EQ(price, 30);
    struct Case {
        int coins;
        bool enabled;
    };
    // The balances are 29, 30 and 45: one coin short, the exact price, and more than enough. The
    // two that can pay must be left with 0 and 15.
    for (const Case c : {Case{price - 1, false}, Case{price, true}, Case{price + 15, true}}) {
        SCOPED_TRACE(c.coins);
        OpenFirstLevel();
        // The balance is set before the pause panel opens, so the button has to match it as soon
        // as the panel is in.
        UITemplate::Scores::Instance().SetCoin(c.coins);
        BackKey();
        ASSERT_TRUE(Settle());
        ASSERT_NE(PauseButton("SkipButton"), nullptr);
        EXPECT_EQ(PauseButton("SkipButton")->interactable, c.enabled);
        const Engine::GameObject* amount = PauseButton("SkipButton")->Owner().FindChild("Price/Amount");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->GetComponent<Engine::Text>()->text, "30") << "the price is shown";
        // The button is tapped in the disabled case too, to prove that the tap neither takes coins
        // nor leaves the level.
        TapPauseButton("SkipButton");
        game.Frames(2);
        if (c.enabled) {
            EXPECT_EQ(Scene(), "LP1_level-2");
            EXPECT_EQ(UITemplate::Scores::Instance().Coin(), c.coins - price);
            // Passing level 1 is recorded under the key of level 2, the level it opens, while the
            // stars stay under level 1's own key and remain 0.
            EXPECT_EQ(game.Prefs().GetInt("LP1_level-2"), 1) << "the skipped level counts as passed";
            EXPECT_EQ(game.Prefs().GetInt("LP1_level-1stars"), 0);
            EXPECT_EQ(StateMachine::GameState(), GameState::GamePlay);
            EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        } else {
            EXPECT_EQ(Scene(), "LP1_level-1");
            EXPECT_EQ(UITemplate::Scores::Instance().Coin(), price - 1);
            EXPECT_EQ(StateMachine::GameState(), GameState::Pause);
        }
    }
}

TEST_F(LevelOverlaysTest, SkippingALevelAlreadyWonCostsNothing) {
    LoadFixture("start_touches_goal");
    // Cells are given as column, then row, so the finger lands on the fixed straight in row 2.
    // Start and goal already touch, so the track needs no slide to be complete.
    game.Press(Cell(0, 2));  // any finished move runs the check
    game.Frames(1);
    game.Move(Cell(0, 1));
    ASSERT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 120));
    // Forty coins would cover the price of 30, so a wrongly made charge would show as 10 left.
    UITemplate::Scores::Instance().SetCoin(40);
    BackKey();
    TapPauseButton("SkipButton");
    EXPECT_EQ(UITemplate::Scores::Instance().Coin(), 40);
    EXPECT_EQ(LevelNavigation::currentLevel, 2) << "the next level plays";
}

TEST_F(LevelOverlaysTest, RestartAndHomeLeaveThePauseForARunningScene) {
    struct Case {
        const char* button;
        const char* scene;
        GameState state;
        bool duringTheShow;  // pressed while the pause panel still comes in
    };
    const Case cases[] = {
        {"RestartButton", "LP1_level-1", GameState::GamePlay, false},
        {"HomeButton", "HomeScene", GameState::Home, false},
        {"HomeButton", "HomeScene", GameState::Home, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.duringTheShow ? " during the show" : ""));
        OpenFirstLevel();
        // The reference turns false once its object is destroyed. For the restart this is the
        // proof of a reload, since the scene's name is the same before and after.
        const Engine::Ref<Engine::GameObject> loader = game.World().Find("LevelLoader");
        int restarts = 0;
        const Engine::SubscriptionId counting = UITemplate::GameEvents::OnRestartAction.Subscribe([&] { ++restarts; });
        BackKey();
        if (c.duringTheShow) {
            ASSERT_TRUE(StateMachine::BlockChangeGameState());
            // Pressed directly, because TapPauseButton would first wait for the show to end and
            // miss the case under test.
            PauseButton(c.button)->Press();
            game.Frames(2);
        } else {
            TapPauseButton(c.button);
        }
        // Both conditions are needed: on a restart the scene name matches from the start, and only
        // the change from Pause to GamePlay tells that the press has worked.
        ASSERT_TRUE(game.FramesUntil([&] { return Scene() == c.scene && StateMachine::GameState() == c.state; }, 30));
        EXPECT_FALSE(loader) << "the paused scene was replaced";
        EXPECT_EQ(restarts, std::string(c.button) == "RestartButton" ? 1 : 0) << "restart is announced on the action bus";
        // The handler refers to this pass's local counter, so it must be removed before the
        // counter goes out of scope.
        UITemplate::GameEvents::OnRestartAction.Unsubscribe(counting);
        EXPECT_TRUE(Settle()) << "no transition of the level is left holding the block";
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
}

TEST_F(LevelOverlaysTest, ChoosingALanguageReTranslatesTheOpenPausePanelAtOnce) {
    LoadFixture("needs_a_slide");
    BackKey();
    ASSERT_TRUE(Settle());
    const auto caption = [&](const char* path) {
        return Overlays().PanelOf(GameState::Pause)->FindChild(path)->GetComponent<Engine::Text>()->text;
    };
    EXPECT_EQ(caption("Card/Title"), "Paused");
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    // No frame runs between the language change and these checks, so the captions must be replaced
    // within the call itself.
    EXPECT_EQ(caption("Card/Title"), "Pause");
    EXPECT_EQ(caption("Card/ContinueButton/Label"), "Weiterspielen");
    EXPECT_EQ(caption("Card/SkipButton/Label"), "Level überspringen");
}

TEST_F(LevelOverlaysTest, ThePausePanelShowsTheHintMessageWithItsIconInEveryLanguage) {
    LoadFixture("needs_a_slide");
    BackKey();
    ASSERT_TRUE(Settle());
    Engine::GameObject* box = Overlays().PanelOf(GameState::Pause)->FindChild("MessageBox/Box");
    ASSERT_TRUE(box && box->ActiveInHierarchy());
    auto* message = box->FindChild("Text")->GetComponent<MultiLanguage::MultiLanguageTextPic>();
    EXPECT_EQ(message->TranslateId(), "Message 4");
    for (const char* language : {"en", "de", "ru"}) {
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(language);
        game.Frames(1);
        EXPECT_EQ(message->Text(), MultiLanguage::MultiLanguageManager::GetTranslateString("Message 4")) << language;
        const std::vector<Engine::UiImage*> icons = message->ImagesPool();
        // The panel stays open through all three languages, so a count of one also shows that
        // switching does not pile up icons.
        ASSERT_EQ(icons.size(), 1u) << language;
        EXPECT_EQ(icons[0]->sprite.path, "art/icon_hint.svg") << language;
    }
}

TEST_F(LevelOverlaysTest, TheEndOfAPackTakesTheBackKeyToThePackGridThoughPlayLeftItInGamePlay) {
    OpenFirstLevel();
    // The scene is loaded without any state change by the test, so the state machine still stands
    // at GamePlay when the back key arrives.
    ASSERT_TRUE(game.Load("EndGameScene"));  // as the ball does after a pack's last level
    game.Frames(2);
    BackKey();
    game.Frames(2);
    EXPECT_EQ(Scene(), "SelectPackScene") << "one press, though the back operation went from GamePlay to Pause";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "no level is left to pause";
}

TEST_F(LevelOverlaysTest, AScreenshotSizeFitsTheCameraThroughTheScreenshotEvent) {
    LoadFixture("needs_a_slide");
    const float fitted = Engine::Camera::Main()->orthographicSize;
    UITemplate::ScreenshotMaker::BeforeScreenshot.Raise(1080, 2160);
    // A camera fitted to the board's width needs a size proportional to height over width. Going
    // from a 9:16 screen to 1080 by 2160 gives 2 / (16 / 9) = 1.125. No frame is run, so the
    // event's handler must refit the camera itself.
    EXPECT_NEAR(Engine::Camera::Main()->orthographicSize, fitted * 1.125f, 1e-3f);
}

}  // namespace
