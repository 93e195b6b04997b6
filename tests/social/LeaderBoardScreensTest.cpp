// The leaderboard screens played in the real home scene against a scripted game service whose
// answers the test hands over: the list with one entry per level group and the total-stars button, the board
// with its rows, the player's own rows in the highlight colour, the own-place block below the top
// ten, nicknames cut to their field, a fresh board on every visit, the waiting mascot, the
// buttons' way to the board, the sign-in prompt or nowhere when offline, and the result dialog's
// button that opens the board of the level's group over the won level.
#include "screens/ScreenFixture.h"

#include "localization/ColorsPreset.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/Application.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/core/SceneLoader.h"
#include "profile/GamePresets.h"
#include "puzzle/LevelNavigation.h"
#include "social/LeaderBoardButtonController.h"
#include "social/LeaderBoardManager.h"
#include "social/LeaderboardElement.h"
#include "support/FakeGameService.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using UITemplate::GameState;

// A board of `ranks.size()` entries with those ranks, values falling with the rank, player i
// named "Player<i>"; `own` is the player's own entry (rank 0: none).
Engine::ServiceBoard MakeBoard(TestSupport::FakeGameService& service, const std::vector<int>& ranks, int ownRank = 0,
                               int64_t ownValue = 0) {
    // The entries get the ids p0, p1 and so on, and none of them gets "me", the id of the own
    // entry. A test that expects a highlighted row therefore relies on the rank matching, not on
    // the id.
    Engine::ServiceBoard board;
    for (size_t i = 0; i < ranks.size(); ++i) {
        const std::string id = "p" + std::to_string(i);
        // The value depends on the rank alone: rank 1 gives 590, rank 10 gives 500, and two
        // entries sharing rank 3 both get 570.
        board.top.push_back({ranks[i], 600 - 10 * ranks[i], id});
        // Names are written into the service at once, so a test that wants another nickname has to
        // set it after this call; a later board reuses the same ids and overwrites them.
        service.userNames[id] = "Player" + std::to_string(i + 1);
    }
    // With rank 0 the own entry stays unset, which stands for a player who is not on the board.
    if (ownRank > 0) board.own = Engine::ServiceScore{ownRank, ownValue, "me"};
    return board;
}

std::vector<int> RanksOneTo(int count) {
    std::vector<int> ranks;
    for (int rank = 1; rank <= count; ++rank) ranks.push_back(rank);
    return ranks;
}

class LeaderBoardScreens : public ScreenFixture {
protected:
    void SetUp() override {
        // Held has to be in place before Start, since the game begins to talk to the service as it
        // comes up.
        service.answer = TestSupport::FakeGameService::Answer::Held;  // a board arrives when the test says
        service.SignInNow();
        // The cloud sync that the allowed game service runs at start writes its usual lines.
        log.Allow("Load save data");
        log.Allow("cloud ");
    }
    // Reachability is set on the application and not on the fixture, so a test that went offline
    // must not hand that state on to the next one.
    void TearDown() override { Engine::Application::SetInternetReachable(true); }

    // Starts the game with the game service allowed (or not) and runs until home is up.
    void Start(bool allowed) {
        // Both preferences are written before StartGame, so the game finds them when it starts;
        // the allowed flag decides whether a leaderboard button leads to the board or to the
        // sign-in prompt.
        game.Prefs().SetInt("GooglePlayMessageAllowed", allowed ? 1 : 0);
        game.Prefs().SetInt("GooglePlayMessageShowed", 1);
        StartGame();
        Press("Accept");  // the consent question of the first start
        // Both conditions are needed: the panel can be gone while the transition still blocks
        // state changes, and a press at that point could be lost.
        ASSERT_TRUE(game.FramesUntil([&] { return Settled() && !Find("ConsentPanel"); }, 90)) << "home has come up";
    }
    // State changes are blocked while a transition runs or the mascot waits, so this is the sign
    // that the next press or back key will be taken.
    bool Settled() { return !UITemplate::GameManager::BlockChangeGameState(); }
    // Home's leaderboards button, then until the list is up.
    void OpenList() {
        Press("LeaderBoardsButton");
        ASSERT_TRUE(game.FramesUntil([&] { return Find("LeaderBoardsPanel") && Settled(); }, 90)) << "the list comes up";
    }
    // The list's entry `entry` ("LeaderBoardEasy", "TotalStars"), then until the board is shown.
    void OpenBoard(const std::string& entry) {
        Press(entry);
        // Waits for the list to go as well as for the board to come, since both can be up during
        // the change. Settled is not part of the condition, because the mascot waiting for the
        // held answer blocks state changes too.
        ASSERT_TRUE(game.FramesUntil([&] { return Find("LeaderBoardPanel") && !Find("LeaderBoardsPanel"); }, 90))
            << "the board comes up";
    }
    // Once the running transition (and a mascot) let go: the back key, then until its
    // transition ended.
    void BackAndSettle() {
        // Waiting on both sides matters: a back key during a block could go unheard, and without
        // the second wait the caller would act in the middle of the transition.
        ASSERT_TRUE(game.FramesUntil([&] { return Settled(); }, 90));
        Back();
        ASSERT_TRUE(game.FramesUntil([&] { return Settled(); }, 90));
    }
    // The board's rows: the active children of its list named like the row template.
    std::vector<Engine::GameObject*> Rows() {
        std::vector<Engine::GameObject*> rows;
        // Without a board panel the result is an empty list, so callers that expect rows have to
        // check the size before they index.
        Engine::GameObject* content = Child("LeaderBoardPanel", "Card/List/Content");
        if (!content) return rows;
        for (Engine::GameObject* child : content->Children()) {
            // The list also holds the separator line and the own-place block, which the name test
            // leaves out; the active test drops hidden children.
            if (child->ActiveSelf() && child->Name().find("Highscore") != std::string::npos) rows.push_back(child);
        }
        return rows;
    }
    static std::string TextOf(Engine::GameObject* row, const char* part) {
        Engine::GameObject* object = row ? row->FindChild(part) : nullptr;
        // A missing row or part comes back as text such as "<no Nickname>", so the comparison
        // fails with a readable message instead of a crash.
        return object ? object->GetComponent<Engine::Text>()->text : std::string("<no ") + part + ">";
    }
    static Engine::Color ColorOf(Engine::GameObject* row, const char* part) {
        // Unlike TextOf this needs the row, the part and its text component to exist.
        return row->FindChild(part)->GetComponent<Engine::Text>()->color;
    }
    bool Shown(const char* part) {
        Engine::GameObject* object = Child("LeaderBoardPanel", std::string("Card/List/Content/") + part);
        // False covers both a hidden part and one that is not there at all.
        return object && object->ActiveSelf();
    }
    // Looks for the component and not for an object name, so it holds for whichever object carries
    // the mascot.
    bool MascotUp() { return game.World().FindObjectOfType<UITemplate::RocketGhostController>() != nullptr; }

    static Engine::Color Yellow() {
        // Taken from the game's own colour preset at the time of the call, so a changed palette
        // does not break the row checks.
        return MultiLanguage::ColorsPreset::GetColorByNameShade(MultiLanguage::ColorName::Yellow, MultiLanguage::ColorShade::Normal);
    }
    static constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    // Hands `board` over as the service's answer to what waits (the board, then its players).
    void Answer(const Engine::ServiceBoard& board) {
        // The board has to be set before the first release, which delivers it.
        service.board = board;
        // A release hands over only what is waiting at that moment. Delivering the board makes the
        // game ask for the players' names, which then wait for a second release, hence the loop.
        // The limit of four rounds keeps a game that asks again and again from hanging the test.
        for (int round = 0; round < 4 && service.Waiting() > 0; ++round) service.Release();
    }
    bool BoardAsked() const { return service.Waiting() > 0; }

    TestSupport::FakeGameService service;
    TestSupport::LogGuard log;
};

TEST_F(LeaderBoardScreens, OwnRowsAndOwnPlaceFollowTheOwnRank) {
    struct Case {
        const char* name;
        std::vector<int> ranks;
        int ownRank;
        int64_t ownValue;
        std::vector<size_t> yellowRows;  // indexes of the rows in the highlight colour
        bool ownPlaceBlock;
    };
    // The highlight follows the rank, not the value: the "tenth" case has an own value of 510
    // while row 9 shows 600 - 10 * 10 = 500, and that row is still yellow. With two entries at
    // rank 3, rows 2 and 3 both light up. Only rank 11, which none of the ten rows has, brings the
    // separate block.
    const Case cases[] = {
        {"below the top ten", RanksOneTo(10), 11, 420, {}, true},
        {"tenth", RanksOneTo(10), 10, 510, {9}, false},
        {"sharing a rank with another player", {1, 2, 3, 3, 5}, 3, 570, {2, 3}, false},
        {"first, with the cup", {1, 2, 3}, 1, 590, {0}, false},
        {"not on the board", {1, 2, 3}, 0, 0, {}, false},
    };
    // The game starts once and the cases share it, so each has to end back on the list, from which
    // the next opens its board.
    Start(true);
    OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBoard("LeaderBoardEasy");
        // If nothing were waiting, Answer would release nothing and the row count below would fail
        // without telling why.
        ASSERT_TRUE(BoardAsked()) << "the board was asked for";
        Answer(MakeBoard(service, c.ranks, c.ownRank, c.ownValue));
        game.Frames(3);
        const std::vector<Engine::GameObject*> rows = Rows();
        // Has to be fatal, because the loop uses the row index to read the case's ranks.
        ASSERT_EQ(rows.size(), c.ranks.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool mine = std::find(c.yellowRows.begin(), c.yellowRows.end(), i) != c.yellowRows.end();
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(TextOf(rows[i], "Rank/Number"), std::to_string(c.ranks[i]));
            EXPECT_EQ(TextOf(rows[i], "Nickname"), "Player" + std::to_string(i + 1));
            EXPECT_EQ(TextOf(rows[i], "Score"), std::to_string(600 - 10 * c.ranks[i]));
            for (const char* part : {"Rank/Number", "Nickname", "Score"}) {
                EXPECT_EQ(ColorOf(rows[i], part), mine ? Yellow() : WHITE) << part;
            }
            EXPECT_EQ(rows[i]->FindChild("Rank/Cup")->ActiveSelf(), c.ranks[i] == 1) << "the cup marks rank 1 only";
        }
        EXPECT_EQ(Shown("Line"), c.ownPlaceBlock);
        EXPECT_EQ(Shown("YourScore"), c.ownPlaceBlock);
        if (c.ownPlaceBlock) {
            // Despite its name, the YourRank text holds the value, 420 in the first case; the rank
            // 11 appears in the YouOnPlace sentence.
            EXPECT_EQ(TextOf(Find("YourScore"), "YourRank"), std::to_string(c.ownValue));
            EXPECT_EQ(TextOf(Find("YourScore"), "YouOnPlace"), "Your place: " + std::to_string(c.ownRank));
            const auto& children = Child("LeaderBoardPanel", "Card/List/Content")->Children();
            // Guards the index size - 2 below, which would wrap around on a shorter list.
            ASSERT_GE(children.size(), 2u);
            EXPECT_EQ(children[children.size() - 2]->Name(), "Line") << "the line, then the block, below the rows";
            EXPECT_EQ(children.back()->Name(), "YourScore");
        }
        BackAndSettle();
        ASSERT_EQ(UITemplate::GameManager::GameState(), GameState::LeaderBoards) << "back on the list";
    }
}

TEST_F(LeaderBoardScreens, OwnPlaceSentenceInTheLanguageOfThePlayer) {
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    Start(true);
    // Set once more after the start, so the board is opened in German whatever language the start
    // itself settled on.
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    OpenList();
    OpenBoard("TotalStars");
    // Rank and value differ, 42 and 17, so texts filled the wrong way round would be noticed.
    Answer(MakeBoard(service, RanksOneTo(10), 42, 17));
    game.Frames(3);
    EXPECT_EQ(TextOf(Find("YourScore"), "YouOnPlace"), "Dein Platz: 42");
    EXPECT_EQ(TextOf(Find("YourScore"), "YourRank"), "17");
}

TEST_F(LeaderBoardScreens, NicknameIsCutToItsField) {
    struct Case {
        const char* name;
        float fieldWidth;
        std::string nickname;
        std::string shown;
    };
    // The field holds one character per 50 units. At 300 units that is six, so the nine letters of
    // "Alexandra" become the first six plus dots, while "Sixsix" just fits. At 800 units sixteen
    // fit. At 40 units the count is zero, and the name is left whole rather than reduced to dots.
    // The Cyrillic name takes two bytes per letter in UTF-8, so a cut that counted bytes would
    // give a different result.
    const Case cases[] = {
        {"300 units hold six characters", 300.0f, "Alexandra", "Alexan..."},
        {"800 units hold the whole name", 800.0f, "Alexandra", "Alexandra"},
        {"letters of any script count as one", 300.0f, "Александра", "Алекса..."},
        {"a name exactly as long as the field", 300.0f, "Sixsix", "Sixsix"},
        {"a field under 50 units cuts nothing", 40.0f, "Alexandra", "Alexandra"},
    };
    Start(true);
    OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBoard("LeaderBoardMedium");
        Engine::ServiceBoard board = MakeBoard(service, {1});
        // Must come after MakeBoard, which has just stored "Player1" under the same id.
        service.userNames["p0"] = c.nickname;
        Answer(board);
        ASSERT_EQ(Rows().size(), 1u);
        // The field as the row's layout would have sized it before the nickname is measured.
        Rows()[0]->FindChild("Nickname")->GetRectTransform()->sizeDelta.x = c.fieldWidth;
        // The rows exist as soon as the answer is in, but the nickname is measured in the frames
        // that follow, which is what lets the width be set in between.
        game.Frames(3);
        EXPECT_EQ(TextOf(Rows()[0], "Nickname"), c.shown);
        BackAndSettle();
    }
}

TEST_F(LeaderBoardScreens, ScoreColumnIsAsWideAsItsValue) {
    Start(true);
    OpenList();
    OpenBoard("LeaderBoardHard");
    Engine::ServiceBoard board = MakeBoard(service, {1, 2});
    // Replaces the rank-based values with one of a single digit and one of seven, so the two
    // widths have to differ clearly.
    board.top[0].value = 7;
    board.top[1].value = 1234567;
    Answer(board);
    game.Frames(3);
    const std::vector<Engine::GameObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    auto minWidth = [](Engine::GameObject* row) { return row->FindChild("Score")->GetComponent<Engine::LayoutElement>()->minWidth; };
    EXPECT_GT(minWidth(rows[0]), 0.0f);
    EXPECT_GT(minWidth(rows[1]), 3.0f * minWidth(rows[0])) << "seven digits need far more room than one";
    // The ratio alone would pass with both columns too narrow; this ties the width to the room the
    // text really asks for.
    EXPECT_GE(minWidth(rows[1]), rows[1]->FindChild("Score")->GetComponent<Engine::Text>()->PreferredSize().x);
}

TEST_F(LeaderBoardScreens, EveryVisitStartsFromAnEmptyBoard) {
    Start(true);
    OpenList();
    OpenBoard("LeaderBoardEasy");
    // Own rank 12 is below the ten rows, so this visit leaves everything behind that the next one
    // has to clear: rows, line and own-place block.
    Answer(MakeBoard(service, RanksOneTo(10), 12, 300));
    game.Frames(3);
    ASSERT_EQ(Rows().size(), 10u);
    ASSERT_TRUE(Shown("YourScore"));
    BackAndSettle();
    OpenBoard("LeaderBoardExpert");
    // The new request is still held, so what is seen here is the board before any answer.
    game.Frames(1);
    EXPECT_TRUE(Rows().empty()) << "the rows of the last visit are gone";
    EXPECT_FALSE(Shown("Line"));
    EXPECT_FALSE(Shown("YourScore"));
    // Compares the translation key rather than the shown text, so the check does not depend on the
    // language.
    EXPECT_EQ(Child("LeaderBoardPanel", "Card/Title")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(), "Expert");
    // Rank 2 is among the rows, so the own-place block has to stay hidden; one left over from the
    // first visit would show here.
    Answer(MakeBoard(service, {1, 2}, 2, 580));
    game.Frames(3);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(Shown("YourScore"));
}

TEST_F(LeaderBoardScreens, ASecondAnswerAddsNoRowsAndTheMascotLeavesTwoFramesAfter) {
    Start(true);
    OpenList();
    OpenBoard("LeaderBoardEasy");
    EXPECT_TRUE(MascotUp()) << "the mascot waits with the player";
    Answer(MakeBoard(service, {1, 2, 3}));
    // No frame has run since the answer: the rows are built while the names are being delivered.
    EXPECT_EQ(Rows().size(), 3u);
    game.Frames(1);
    EXPECT_TRUE(MascotUp()) << "still up one frame after the answer";
    game.Frames(1);
    EXPECT_FALSE(MascotUp()) << "gone two frames after it";

    // The same visit asks again (as a second request would): its mascot comes and goes, and
    // the board keeps the rows it has.
    Find("LeaderBoardPanel")->GetComponent<UITemplate::LeaderBoardManager>()->LoadScores();
    EXPECT_TRUE(MascotUp());
    // Five entries against the three already there: a board that refilled would show five rows,
    // one that appended would show eight.
    Answer(MakeBoard(service, {1, 2, 3, 4, 5}));
    game.Frames(2);
    EXPECT_FALSE(MascotUp());
    EXPECT_EQ(Rows().size(), 3u) << "rows are added once per visit";
    // Two mascots came and went; a block that was set twice but lifted once would keep the game
    // from ever settling.
    EXPECT_TRUE(game.FramesUntil([&] { return Settled(); }, 60)) << "the mascots' block on state changes went with them";
}

TEST_F(LeaderBoardScreens, AnAnswerForAnEarlierVisitFillsNothing) {
    Start(true);
    OpenList();
    OpenBoard("LeaderBoardEasy");
    // Answer is not used here because it would go on to release the names as well; a single
    // release stops between the two steps.
    service.board = MakeBoard(service, RanksOneTo(5));
    service.Release();  // the easy board arrives; its players' names are still on their way
    // The mascot has to be gone before the back key, since it blocks state changes while it waits.
    ASSERT_TRUE(game.FramesUntil([&] { return !MascotUp(); }, 600)) << "the mascot times out meanwhile";
    BackAndSettle();
    OpenBoard("LeaderBoardHard");
    // Set before the release so that the hard board's request receives three entries. The easy
    // board had five, so the number of rows tells which board filled the list.
    service.board = MakeBoard(service, RanksOneTo(3));
    // Two things are waiting by now, and this delivers both; the names the hard board then asks
    // for wait for the next release.
    service.Release();  // the easy board's names, late, and the hard board
    game.Frames(3);
    EXPECT_TRUE(Rows().empty()) << "the easy board's rows do not land on the hard board";
    EXPECT_TRUE(MascotUp()) << "the hard board is still awaited";
    service.Release();  // the hard board's names
    game.Frames(3);
    EXPECT_EQ(Rows().size(), 3u);
    // Each board was asked for once, so the late names caused no new request.
    EXPECT_EQ(service.loadedBoards, (std::vector<std::string>{"pathwell.easy", "pathwell.hard"}));
}

// A board that comes without a single score says so instead of showing an empty card; a board
// with rows, one still awaited and the next visit show no note.
TEST_F(LeaderBoardScreens, ABoardWithoutScoresSaysSo) {
    struct Case {
        const char* what;
        std::vector<int> ranks;
        int ownRank;
        bool noted;
    };
    // Only a board with neither rows nor an own entry gets the note.
    const Case cases[] = {
        {"nobody has a score yet", {}, 0, true},
        {"one player's score", {1}, 1, false},
        {"ten rows and the own place below", RanksOneTo(10), 14, false},
    };
    Start(true);
    OpenList();
    for (const Case& c : cases) {
        OpenBoard("LeaderBoardMedium");
        game.Frames(1);
        Engine::GameObject* note = Child("LeaderBoardPanel", "Card/Note");
        ASSERT_NE(note, nullptr) << "the board has its note";
        // Checked while the answer is held: an empty list alone must not bring up the note, or
        // each visit would begin with it.
        EXPECT_FALSE(note->ActiveSelf()) << c.what << ": not while it is awaited";
        Answer(MakeBoard(service, c.ranks, c.ownRank, 200));
        game.Frames(3);
        EXPECT_EQ(note->ActiveSelf(), c.noted) << c.what;
        // The text is compared in the cases without a visible note too, so it has to be in place
        // whether or not the note shows.
        EXPECT_EQ(note->GetComponent<MultiLanguage::MultiLanguageText>()->Text(),
                  MultiLanguage::MultiLanguageManager::GetTranslateString("No scores yet"));
        BackAndSettle();
    }
}

// A board that has not come when the mascot gives up waiting (a dead server, a failed sign-in)
// says it could not be loaded; when it comes late after all, its rows replace the note.
TEST_F(LeaderBoardScreens, ABoardThatDoesNotComeSaysSoUntilItComesLate) {
    Start(true);
    OpenList();
    OpenBoard("LeaderBoardEasy");
    Engine::GameObject* note = Child("LeaderBoardPanel", "Card/Note");
    ASSERT_NE(note, nullptr);
    // The request is never answered here, so it stays waiting in the service and can be delivered
    // late further down.
    ASSERT_TRUE(game.FramesUntil([&] { return !MascotUp(); }, 600)) << "the mascot times out";
    game.Frames(1);
    EXPECT_TRUE(note->ActiveSelf());
    EXPECT_EQ(note->GetComponent<MultiLanguage::MultiLanguageText>()->Text(),
              MultiLanguage::MultiLanguageManager::GetTranslateString("The leaderboard could not be loaded"));
    // Delivers the request of this same visit, which still counts although the mascot has given up
    // on it.
    Answer(MakeBoard(service, {1, 2}, 2, 580));
    game.Frames(3);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(note->ActiveSelf()) << "the late board's rows show without the note";
    BackAndSettle();
    OpenBoard("LeaderBoardHard");
    game.Frames(1);
    // The request is held again, so a note carried over from the failed wait would be visible
    // here.
    EXPECT_FALSE(note->ActiveSelf()) << "the next visit waits without a note";
}

TEST_F(LeaderBoardScreens, OfflineBoardShowsItsTitleOnly) {
    Start(true);
    // The state is set directly, without a button, so the board type that a button press would
    // have stored has to be filled in by hand.
    UITemplate::LeaderBoardManager::GameModeString = "Medium";
    Engine::Application::SetInternetReachable(false);
    UITemplate::GameManager::SetGameState(GameState::LeaderBoard);
    // Settled can be awaited here, unlike in OpenBoard, because no mascot waits for an answer when
    // offline.
    ASSERT_TRUE(game.FramesUntil([&] { return Find("LeaderBoardPanel") && Settled(); }, 90));
    EXPECT_EQ(Child("LeaderBoardPanel", "Card/Title")->GetComponent<MultiLanguage::MultiLanguageText>()->Text(),
              MultiLanguage::MultiLanguageManager::GetTranslateString("Medium"));
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(MascotUp());
    EXPECT_TRUE(service.loadedBoards.empty()) << "nothing is asked of the service";
}

TEST_F(LeaderBoardScreens, ListHasOneEntryPerGroupAndIsEmptiedOnLeaving) {
    Start(true);
    OpenList();
    const auto& groups = UITemplate::GamePresets::Instance().Difficulties;
    Engine::GameObject* list = Child("LeaderBoardsPanel", "Card/List");
    // Fatal on a mismatch, since the loop pairs entry i with group i.
    ASSERT_EQ(list->Children().size(), groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(groups[i].LevelGroupName);
        Engine::GameObject* entry = list->Children()[i];
        EXPECT_EQ(entry->Name(), "LeaderBoard" + groups[i].LevelGroupName) << "in the presets' order";
        EXPECT_EQ(entry->GetComponent<Engine::UiImage>()->color, groups[i].MainColor);
        EXPECT_EQ(entry->FindChild("Name")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(),
                  groups[i].LevelGroupName);
    }
    BackAndSettle();
    game.Frames(1);
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::Home);
    // The list object itself outlives the visit, so the same pointer can be used to see it emptied
    // and then filled again.
    EXPECT_TRUE(list->Children().empty()) << "the entries go when the list is left";
    OpenList();
    EXPECT_EQ(list->Children().size(), groups.size()) << "and come back, once each, on the next showing";
}

TEST_F(LeaderBoardScreens, ButtonsLeadToTheBoardThePromptOrNowhere) {
    struct Case {
        const char* name;
        bool allowed;
        bool online;
        const char* button;
        GameState reached;
        const char* boardType;
    };
    // In the cases the board type is stored even when the board is not reached, so the type alone
    // does not show that a board was opened.
    const Case cases[] = {
        {"group entry, allowed", true, true, "LeaderBoardHard", GameState::LeaderBoard, "Hard"},
        {"total stars, allowed", true, true, "TotalStars", GameState::LeaderBoard, "Default"},
        {"group entry, not allowed yet", false, true, "LeaderBoardEasy", GameState::GamePlatformMessage, "Easy"},
        {"total stars, not allowed yet", false, true, "TotalStars", GameState::GamePlatformMessage, "Default"},
        {"group entry, offline", true, false, "LeaderBoardMedium", GameState::LeaderBoards, "Medium"},
        {"total stars, offline", true, false, "TotalStars", GameState::LeaderBoards, "Default"},
    };
    Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed while the game runs, so the button has to look at the preference when pressed
        // and not only at the start.
        game.Prefs().SetInt("GooglePlayMessageAllowed", c.allowed ? 1 : 0);
        OpenList();
        // Goes offline only once the list is up, so the press is the one step that meets the
        // missing connection.
        Engine::Application::SetInternetReachable(c.online);
        Press(c.button);
        EXPECT_EQ(UITemplate::GameManager::GameState(), c.reached);
        EXPECT_EQ(UITemplate::LeaderBoardManager::GameModeString, c.boardType);
        // Back online before anything else runs, so the way home and the next case are not
        // affected.
        Engine::Application::SetInternetReachable(true);
        ASSERT_TRUE(game.FramesUntil([&] { return Settled(); }, 90));
        // A request left waiting would be delivered in a later case, so whatever was asked for is
        // answered now.
        if (BoardAsked()) {
            Answer(MakeBoard(service, {1}));
            game.Frames(3);
        }
        // The way home differs in length: a board goes back over the list, while the offline cases
        // are still on it. The limit of three steps turns a back key that leads nowhere into a
        // failure instead of an endless loop.
        for (int step = 0; step < 3 && UITemplate::GameManager::GameState() != GameState::Home; ++step) BackAndSettle();
        ASSERT_EQ(UITemplate::GameManager::GameState(), GameState::Home) << "back leads home again";
    }
    EXPECT_EQ(service.loadedBoards, (std::vector<std::string>{"pathwell.hard", "pathwell.total_stars"}))
        << "only the boards opened while allowed and online are asked for";
}

TEST_F(LeaderBoardScreens, ResultDialogOpensTheGroupBoardOverTheLevelAndBackLeadsToIt) {
    // Both expectations have to be registered before the win that causes the lines.
    log.Expect("Success report score to pathwell.easy");  // the win reports its group's stars
    log.Expect("Success report score to pathwell.total_stars");
    Start(true);
    OpenPackGrid(false);
    OpenLevelGrid(1);
    Press("Level1");
    game.Frames(60);
    // Solves LP1_level-1 as a player would: its vertical straight one cell to the left.
    game.Press({1.59f, 1.06f});
    game.Frames(2);
    // The drag covers 1.59 - 0.53 = 1.06 units to the left at the same height, which is one cell.
    game.Move({0.53f, 1.06f});
    game.Frames(10);
    game.Release({0.53f, 1.06f});
    ASSERT_TRUE(game.FramesUntil([&] { return Find("LeaderBoard") != nullptr; }, 400)) << "the result dialog shows";
    game.Frames(60);
    ASSERT_TRUE(game.FramesUntil([&] { return Settled(); }, 90));

    Press("LeaderBoard");
    ASSERT_TRUE(game.FramesUntil([&] { return Find("LeaderBoardPanel") != nullptr; }, 60)) << "the board comes up in the level";
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::LeaderBoard);
    EXPECT_EQ(Find("LeaderBoardPanel")->Parent(), Find("Canvas")) << "over the level, under its canvas";
    Answer(MakeBoard(service, {1, 2}, 2, 5));
    game.Frames(3);
    EXPECT_EQ(Rows().size(), 2u);
    // Looks at the last request only, the one this button press has just caused.
    EXPECT_EQ(service.loadedBoards.back(), "pathwell.easy") << "the board of the level's group";

    BackAndSettle();
    ASSERT_TRUE(game.FramesUntil([&] { return !Find("LeaderBoardPanel") && Settled(); }, 90)) << "the board closes";
    // Back returns to the state the board was opened from, here the level, and not to the
    // leaderboard list.
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::GamePlay) << "back where the board was opened";
    EXPECT_EQ(Scene(), "LP1_level-1");
    EXPECT_NE(Find("LevelCompletedDialog"), nullptr) << "the result dialog is still there to go on from";
}

TEST_F(LeaderBoardScreens, ResultDialogButtonFollowsThePacksGroup) {
    struct Case {
        const char* mode;
        int pack;
        const char* group;  // empty: the pack has no group and the button is hidden
    };
    const Case cases[] = {
        {"LP", 1, "Easy"}, {"RP", 1, "Easy"}, {"RP", 2, "Medium"}, {"LP", 3, "Hard"}, {"LP", 4, "Expert"}, {"LP", 5, ""},
    };
    Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + std::to_string(c.pack));
        // Mode and pack have to be set before the dialog is created, because it takes its group
        // from them as it comes up; this spares playing a level for each case.
        LevelNavigation::levelMode = c.mode;
        LevelNavigation::currentPack = c.pack;
        Engine::GameObject* dialog = Engine::SceneLoader::InstantiateResource(game.World(), "LevelCompletedDialog", Find("Canvas"));
        ASSERT_NE(dialog, nullptr);
        game.Frames(1);
        // Reached through the dialog and not by a search of the world, so the button is found even
        // when it is hidden.
        Engine::GameObject* button = dialog->FindChild("Card/LeaderBoard");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ActiveSelf(), *c.group != '\0');
        if (*c.group) {
            // Checked only for packs that have a group; for the others the hidden button is the
            // whole expectation.
            EXPECT_EQ(button->GetComponent<UITemplate::LeaderBoardButtonController>()->_difficulty.LevelGroupName, c.group);
        }
        // Removed at once, so the next case does not have two dialogs under the same canvas.
        game.World().DestroyImmediate(*dialog);
    }
}

}  // namespace
