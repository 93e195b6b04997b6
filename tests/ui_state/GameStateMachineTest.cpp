// The history rules of the screen-state machine, one case per rule: a starting state and
// history, one change or back operation, and the state, history and events that must follow.

#include "StatePrinting.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;
using S = UITemplate::GameState;
using History = std::vector<GameState>;
using Change = std::pair<GameState, GameState>;

// What one case does after its start is set up.
struct Operation {
    bool back = false;        // the back operation instead of a change
    // Ignored when `back` is set.
    GameState to = S::None;   // the state to change to
};
Operation ChangeTo(GameState state) { return {false, state}; }
const Operation BACK{true, S::None};

// Records every change and back notification the machine raises.
class StateMachine : public ::testing::Test {
protected:
    void SetUp() override {
        // The machine's state and history are static, so whatever an earlier test left is cleared
        // before recording starts.
        GameManager::Reset();
        GameManager::OnGameStateChanged.Subscribe([this](GameState left, GameState entered) {
            changes.emplace_back(left, entered);
        });
        GameManager::SpecificLastState.Subscribe([this] { ++backNotifications; });
    }
    void TearDown() override { GameManager::Reset(); }

    // Puts the machine in `state` with `history`, then forgets the notifications that took.
    void Start(GameState state, History history) {
        // The order matters. The change itself may push or pop the history and raise
        // notifications, so the history is overwritten after it and the records are cleared last.
        // The machine must not be blocked here, or the starting state would be refused.
        GameManager::SetGameState(state);
        GameManager::LastStates = std::move(history);
        changes.clear();
        backNotifications = 0;
    }
    void Run(const Operation& operation) {
        if (operation.back) {
            GameManager::ToLastState();
        } else {
            GameManager::SetGameState(operation.to);
        }
    }

    // Pairs of the state left and the state entered, in the order they were raised.
    std::vector<Change> changes;
    int backNotifications = 0;
};

// One row of a table: where the machine starts, the single operation, and what must hold
// afterwards. Both histories list the oldest entry first and the newest last.
struct TransitionCase {
    const char* name;
    GameState start;
    History history;
    Operation operation;
    GameState expectedState;
    History expectedHistory;
};

// Derives the expected events from the row instead of listing them: no change event if the state
// stays the same, otherwise exactly one, from start to expected state. A back operation must
// notify once even when the state stays, as it does at Home.
void ExpectCase(const TransitionCase& c, const std::vector<Change>& changes, int backNotifications) {
    // Adds the row's name to every failure reported below, since all rows share these checks.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameManager::GameState(), c.expectedState);
    EXPECT_EQ(GameManager::LastStates, c.expectedHistory);
    const std::vector<Change> expectedChanges =
        c.expectedState == c.start ? std::vector<Change>{} : std::vector<Change>{{c.start, c.expectedState}};
    EXPECT_EQ(changes, expectedChanges);
    EXPECT_EQ(backNotifications, c.operation.back ? 1 : 0);
}

// The state being left, sometimes together with the target or the newest entry, decides between
// push and pop. A push appends the state left: Settings to Rate turns {None, Home} into {None,
// Home, Settings}. A pop drops an entry and does not record the state left: Settings to Home turns
// {None, Home} into {None}.
TEST_F(StateMachine, StateChangesPushOrPopTheHistoryByTheStateLeft) {
    // A pop takes the value of the newest entry but removes the first one equal to it, so {None,
    // Home, Settings, Home} becomes {None, Settings, Home}. A single remaining entry is kept, and
    // an empty history stays empty. LevelClear and EndGame also look at the newest entry: Home
    // there makes them push where another entry makes them pop.
    const TransitionCase cases[] = {
        {"first change pushes None", S::None, {}, ChangeTo(S::Home), S::Home, {S::None}},
        {"home pushes for any state", S::Home, {S::None}, ChangeTo(S::Settings), S::Settings, {S::None, S::Home}},
        {"settings pushes for a dialog", S::Settings, {S::None, S::Home}, ChangeTo(S::Rate), S::Rate,
         {S::None, S::Home, S::Settings}},
        {"settings pops for home", S::Settings, {S::None, S::Home}, ChangeTo(S::Home), S::Home, {S::None}},
        {"settings pops for pause", S::Settings, {S::None, S::Home, S::GamePlay}, ChangeTo(S::Pause), S::Pause,
         {S::None, S::Home}},
        {"rate pops back to settings", S::Rate, {S::None, S::Home, S::Settings}, ChangeTo(S::Settings), S::Settings,
         {S::None, S::Home}},
        {"packages pushes for levels", S::Packages, {S::None, S::Home}, ChangeTo(S::Levels), S::Levels,
         {S::None, S::Home, S::Packages}},
        {"packages pops for anything else", S::Packages, {S::None, S::Home}, ChangeTo(S::Wheel), S::Wheel, {S::None}},
        {"pause pushes for settings", S::Pause, {S::None, S::Home}, ChangeTo(S::Settings), S::Settings,
         {S::None, S::Home, S::Pause}},
        {"pause pops for game play", S::Pause, {S::None, S::Home}, ChangeTo(S::GamePlay), S::GamePlay, {S::None}},
        {"pause pops for home", S::Pause, {S::None, S::Home}, ChangeTo(S::Home), S::Home, {S::None}},
        {"pause pops for levels", S::Pause, {S::None, S::Home}, ChangeTo(S::Levels), S::Levels, {S::None}},
        {"level clear pushes for rank", S::LevelClear, {S::None, S::GamePlay}, ChangeTo(S::Rank), S::Rank,
         {S::None, S::GamePlay, S::LevelClear}},
        {"level clear pushes when the newest entry is home", S::LevelClear, {S::None, S::Home}, ChangeTo(S::Home),
         S::Home, {S::None, S::Home, S::LevelClear}},
        {"level clear pops when the newest entry is not home", S::LevelClear, {S::None, S::Home, S::Levels},
         ChangeTo(S::Home), S::Home, {S::None, S::Home}},
        {"end game pushes for rate", S::EndGame, {S::None, S::Levels}, ChangeTo(S::Rate), S::Rate,
         {S::None, S::Levels, S::EndGame}},
        {"end game pushes when the newest entry is home", S::EndGame, {S::None, S::Home}, ChangeTo(S::Packages),
         S::Packages, {S::None, S::Home, S::EndGame}},
        {"end game pops when the newest entry is not home", S::EndGame, {S::None, S::Home, S::GamePlay},
         ChangeTo(S::Packages), S::Packages, {S::None, S::Home}},
        {"leaderboards pushes for one board", S::LeaderBoards, {S::None, S::Home}, ChangeTo(S::LeaderBoard),
         S::LeaderBoard, {S::None, S::Home, S::LeaderBoards}},
        {"leaderboards pops for home", S::LeaderBoards, {S::None, S::Home}, ChangeTo(S::Home), S::Home, {S::None}},
        {"game play pops for pause", S::GamePlay, {S::None, S::Home}, ChangeTo(S::Pause), S::Pause, {S::None}},
        {"an overlay pops", S::Wheel, {S::None, S::Home}, ChangeTo(S::Home), S::Home, {S::None}},
        {"the platform message pops", S::GamePlatformMessage, {S::None, S::Home, S::LeaderBoards},
         ChangeTo(S::LeaderBoards), S::LeaderBoards, {S::None, S::Home}},
        {"a pop removes the earliest equal entry", S::Wheel, {S::None, S::Home, S::Settings, S::Home},
         ChangeTo(S::Statistics), S::Statistics, {S::None, S::Settings, S::Home}},
        {"a pop keeps the last remaining entry", S::Levels, {S::None}, ChangeTo(S::Home), S::Home, {S::None}},
        {"a pop of an empty history changes nothing", S::Rate, {}, ChangeTo(S::Home), S::Home, {}},
        {"the current state again is dropped", S::Settings, {S::None, S::Home}, ChangeTo(S::Settings), S::Settings,
         {S::None, S::Home}},
    };
    // The rows run on one machine without a reset between them; Start replaces the state, history
    // and records that the row before left behind.
    for (const TransitionCase& c : cases) {
        Start(c.start, c.history);
        Run(c.operation);
        ExpectCase(c, changes, backNotifications);
    }
}

// Four states have a fixed way back that ignores the history: Packages to Home, Levels to
// Packages, GamePlay to Pause and Pause to GamePlay. Home stays, and the other states here go to
// the newest entry, or to Home if there is none to use.
TEST_F(StateMachine, BackOperationTakesTheShortcutOrTheNewestEntryAndAlwaysNotifies) {
    // The history still follows the push and pop rules of an ordinary change. Back from Levels
    // with {None, Home, Settings} goes to Packages, yet Settings is the entry removed. None does
    // not count as a place to return to: from None with {None} the machine goes Home, and that
    // change pushes a second None.
    const TransitionCase cases[] = {
        {"home stays", S::Home, {S::None}, BACK, S::Home, {S::None}},
        {"packages goes home whatever the history", S::Packages, {S::None, S::Home, S::Levels}, BACK, S::Home,
         {S::None, S::Home}},
        {"levels goes to packages whatever the history", S::Levels, {S::None, S::Home, S::Settings}, BACK,
         S::Packages, {S::None, S::Home}},
        {"game play pauses", S::GamePlay, {S::None, S::Home}, BACK, S::Pause, {S::None}},
        {"a dialog returns to the newest entry", S::Rate, {S::None, S::Home, S::Settings}, BACK, S::Settings,
         {S::None, S::Home}},
        {"settings returns home", S::Settings, {S::None, S::Home}, BACK, S::Home, {S::None}},
        {"pause resumes game play though only None is left", S::Pause, {S::None}, BACK, S::GamePlay, {S::None}},
        {"pause resumes game play whatever the history", S::Pause, {S::None, S::Home, S::Levels}, BACK, S::GamePlay,
         {S::None, S::Home}},
        {"an empty history goes home", S::Wheel, {}, BACK, S::Home, {}},
        {"level clear returns to the newest entry", S::LevelClear, {S::None, S::GamePlay}, BACK, S::GamePlay,
         {S::None}},
        {"None with only None left goes home", S::None, {S::None}, BACK, S::Home, {S::None, S::None}},
    };
    for (const TransitionCase& c : cases) {
        Start(c.start, c.history);
        Run(c.operation);
        ExpectCase(c, changes, backNotifications);
    }
}

TEST_F(StateMachine, BlockedMachineRefusesChangesButTheBackOperationStillNotifies) {
    Start(S::Settings, {S::None, S::Home});
    // Blocking comes after Start, which itself needs a change of state to be accepted.
    GameManager::SetBlockChangeGameState(true);

    GameManager::SetGameState(S::Home);
    // Unblocked, this would return to Home. The block stops the change but not the notification,
    // so a listener to SpecificLastState can't take it as proof that the state moved.
    GameManager::ToLastState();

    EXPECT_EQ(GameManager::GameState(), S::Settings);
    EXPECT_EQ(GameManager::LastStates, (History{S::None, S::Home}));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(backNotifications, 1);

    GameManager::SetBlockChangeGameState(false);
    GameManager::SetGameState(S::Home);
    // Exactly one change is recorded, so the attempts refused during the block were dropped and
    // not kept for later.
    EXPECT_EQ(changes, (std::vector<Change>{{S::Settings, S::Home}})) << "changes are accepted once unblocked";
}

// Unlike the tables, these walks never set the history by hand: each step works on what the one
// before left, which shows that the rules fit together over several moves.
TEST_F(StateMachine, WalksThroughTheHomeAndLevelExamples) {
    struct Step {
        Operation operation;
        GameState state;
        History history;
    };
    // In the level walk, the first back pops Home on the way to Pause and leaves {None}. Settings
    // then pushes Pause, so the next back finds it again. From there Pause and GamePlay alternate
    // by their fixed ways back while the last entry, None, is kept.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } journeys[] = {
        {"home scene: settings, rate, back, back",
         {{ChangeTo(S::Home), S::Home, {S::None}},
          {ChangeTo(S::Settings), S::Settings, {S::None, S::Home}},
          {ChangeTo(S::Rate), S::Rate, {S::None, S::Home, S::Settings}},
          {BACK, S::Settings, {S::None, S::Home}},
          {BACK, S::Home, {S::None}}}},
        {"level scene: play, back pauses, settings, back, back resumes, back pauses again",
         {{ChangeTo(S::Home), S::Home, {S::None}},
          {ChangeTo(S::GamePlay), S::GamePlay, {S::None, S::Home}},
          {BACK, S::Pause, {S::None}},
          {ChangeTo(S::Settings), S::Settings, {S::None, S::Pause}},
          {BACK, S::Pause, {S::None}},
          {BACK, S::GamePlay, {S::None}},
          {BACK, S::Pause, {S::None}}}},
        {"grids: packages, levels, back, back",
         {{ChangeTo(S::Home), S::Home, {S::None}},
          {ChangeTo(S::Packages), S::Packages, {S::None, S::Home}},
          {ChangeTo(S::Levels), S::Levels, {S::None, S::Home, S::Packages}},
          {BACK, S::Packages, {S::None, S::Home}},
          {BACK, S::Home, {S::None}}}},
    };
    for (const auto& journey : journeys) {
        // Every journey begins in None with an empty history, which is why its first change to
        // Home gives {None}.
        GameManager::Reset();
        for (size_t i = 0; i < journey.steps.size(); ++i) {
            const Step& step = journey.steps[i];
            Run(step.operation);
            // A wrong step does not stop the walk, and later steps build on it, so the first step
            // reported is the one to look at. The index is printed because a journey can repeat
            // the same operation.
            EXPECT_EQ(GameManager::GameState(), step.state) << journey.name << ", step " << i;
            EXPECT_EQ(GameManager::LastStates, step.history) << journey.name << ", step " << i;
        }
    }
}

}  // namespace
