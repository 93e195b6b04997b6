// The game-service facade: the sign-in and cloud sync at start, the single surviving component,
// the board ids per platform, the cloud copy after every save, score reports, and board fetches
// that sign in at most once and answer exactly once.
#include "SocialFixture.h"

#include "platform/app/Application.h"
#include "profile/Scores.h"
#include "social/LeaderBoardManager.h"
#include "ui_state/GameManager.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::ServiceScore;
using Engine::ServiceUserProfile;
using UITemplate::SocialFunctions;

class SignInAtStart : public SocialFixture {};

// The refusal arrives during the facade's first frame, so the sync has already ended when
// StartFacade returns.
TEST_F(SignInAtStart, AllowedAndRefusedEndsTheSyncAtOnceWithOneLine) {
    Allow(true);
    service.signInSucceeds = false;
    log.Expect("Not Success Login GameCenter");
    StartFacade();
    EXPECT_EQ(service.signIns, 1);
    EXPECT_TRUE(SocialFunctions::SaveLoaded);
    EXPECT_EQ(service.reads, 0) << "no cloud read without a sign-in";
    // Ten more frames give a repeated attempt or a second log line time to appear; the count below
    // must still be 1.
    game.Frames(10);
    int lines = 0;
    for (const std::string& line : log.Lines()) lines += line == "Not Success Login GameCenter" ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(SignInAtStart, NotAllowedDoesNothing) {
    // This stores a given answer of no, while the next test stores no answer at all; neither may
    // start a sign-in.
    Allow(false);
    StartFacade();
    game.Frames(10);
    EXPECT_EQ(service.signIns, 0);
    EXPECT_FALSE(SocialFunctions::SaveLoaded);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SignInAtStart, NeverAskedDoesNothing) {
    StartFacade();
    EXPECT_EQ(service.signIns, 0);
    EXPECT_FALSE(SocialFunctions::SaveLoaded);
}

// The sync is two requests in a row: the cloud read starts only once the sign-in is answered, and
// SaveLoaded turns true only after the read is answered as well.
TEST_F(SignInAtStart, AllowedSignsInReadsTheCloudCopyAndEndsTheSyncWhenTheAnswersArrive) {
    Allow(true);
    service.answer = TestSupport::FakeGameService::Answer::Held;
    log.Expect("Load save data ");
    StartFacade();
    EXPECT_FALSE(SocialFunctions::SaveLoaded) << "the sign-in is still on its way";
    service.Release();  // the sign-in
    EXPECT_EQ(service.reads, 1);
    EXPECT_FALSE(SocialFunctions::SaveLoaded) << "the cloud read is still on its way";
    service.Release();  // the read: no cloud copy yet
    EXPECT_TRUE(SocialFunctions::SaveLoaded);
}

// A name chosen in the settings while the service was out of reach reaches it at the next
// sign-in; a player who never chose one keeps the name the service has (another device's choice).
TEST_F(SignInAtStart, TheNameChosenWhileSignedOutReachesTheService) {
    struct Case {
        const char* chosen;
        const char* onTheService;
    };
    for (const Case& c : {Case{"Zed", "Zed"}, Case{"", "Me"}}) {
        SCOPED_TRACE(std::string("chosen: \"") + c.chosen + "\"");
        // Both cases run in one game, so the facade's static state from the first has to be
        // cleared before the second starts.
        UITemplate::SocialFunctions::Reset();
        // The service's own name is set again for each case, since the first case changes it to
        // Zed.
        service.localPlayer.userName = "Me";
        game.Prefs().SetString("PlayerName", c.chosen);
        Allow(true);
        log.Allow("Load save data ");
        UITemplate::SocialFunctions* facade = StartFacade(c.chosen);
        game.Frames(2);
        EXPECT_EQ(service.LocalPlayer().userName, c.onTheService);
        // Without this the next case's component would be a second one, which removes its own
        // object instead of starting.
        game.World().DestroyImmediate(facade->Owner());
    }
}

TEST_F(SignInAtStart, ASecondComponentRemovesItsObjectAndTheSignInRunsOnce) {
    Allow(true);
    log.Expect("Load save data ");
    SocialFunctions* first = StartFacade("First");
    StartFacade("Second");
    game.Frames(2);
    // Both objects were created with permission stored, so a count of 1 shows that the second
    // component did not sign in before it went.
    EXPECT_EQ(service.signIns, 1);
    EXPECT_EQ(&SocialFunctions::Instance(), first);
    EXPECT_NE(game.World().Find("First"), nullptr);
    EXPECT_EQ(game.World().Find("Second"), nullptr);
}

TEST_F(SignInAtStart, InstanceMakesTheComponentWhenNoneLives) {
    SocialFunctions& made = SocialFunctions::Instance();
    EXPECT_EQ(made.Owner().Name(), "SocialFunctions");
    // The second call must return the same component; making a new one on each call would give a
    // different address.
    EXPECT_EQ(&SocialFunctions::Instance(), &made);
}

TEST(LeaderBoardName, EachPlatformUsesItsOwnServicesIds) {
    struct Case {
        Engine::RuntimePlatform platform;
        const char* type;
        const char* id;
    };
    // Each row pairs one platform with a different board type, so this samples the id table rather
    // than covering every combination.
    const Case cases[] = {
        {Engine::RuntimePlatform::Desktop, "Easy", "pathwell.easy"},
        {Engine::RuntimePlatform::WebGL, "Default", "pathwell.total_stars"},
        {Engine::RuntimePlatform::Android, "Hard", "CgkI8pathwell_hard"},
        {Engine::RuntimePlatform::IPhonePlayer, "Expert", "games.tarnwick.pathwell.expert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(SocialFunctions::GetLeaderBoardName(c.type), c.id);
    }
}

class CloudCopy : public SocialFixture {
protected:
    // No permission is stored, so this start signs nobody in; each test decides for itself whether
    // to call SignInNow.
    void SetUp() override { StartFacade(); }
};

TEST_F(CloudCopy, EverySaveIsWrittenWhileSignedIn) {
    service.SignInNow();
    UITemplate::Scores::Save();
    ASSERT_EQ(service.writes.size(), 1u);
    EXPECT_EQ(service.writes[0].first, "GameSave");
    // The cloud receives exactly the text stored locally, under the same key.
    EXPECT_EQ(service.writes[0].second, game.Prefs().GetString("GameSave"));
    UITemplate::Scores::Save();
    EXPECT_EQ(service.writes.size(), 2u);
}

TEST_F(CloudCopy, NothingIsWrittenWhileNotSignedIn) {
    UITemplate::Scores::Save();
    EXPECT_TRUE(service.writes.empty());
    EXPECT_TRUE(game.Prefs().HasKey("GameSave")) << "the local save is made all the same";
}

TEST_F(CloudCopy, AFailedWriteIsLoggedAndTheLocalSaveStays) {
    service.SignInNow();
    service.requestsSucceed = false;
    log.Expect("Not Success save game to the cloud");
    UITemplate::Scores::Save();
    // The service records a write even when it answers with failure, so this proves the attempt
    // was made.
    EXPECT_EQ(service.writes.size(), 1u);
    EXPECT_TRUE(game.Prefs().HasKey("GameSave"));
}

class ScoreReport : public SocialFixture {};

TEST_F(ScoreReport, GoesToTheBoardOfItsTypeAndLogsTheAnswer) {
    service.SignInNow();
    log.Expect("Success report score to pathwell.medium");
    SocialFunctions::ReportProgress("Medium", 42);
    EXPECT_EQ(service.reports, (std::vector<TestSupport::FakeGameService::Report>{{"pathwell.medium", 42}}));

    service.requestsSucceed = false;
    log.Expect("Not Success report score to pathwell.total_stars");
    SocialFunctions::ReportProgress("Default", 7);
    // The failed report is counted too: one from the Medium call and one from this call make 2.
    EXPECT_EQ(service.reports.size(), 2u);
}

TEST_F(ScoreReport, NothingIsSentWhileNotSignedIn) {
    SocialFunctions::ReportProgress("Easy", 3);
    EXPECT_TRUE(service.reports.empty());
}

class BoardFetch : public SocialFixture {
protected:
    void SetUp() override {
        // The player's own entry, rank 12, lies outside the two top entries, so the test can tell
        // the two parts of the answer apart.
        service.board.own = ServiceScore{12, 420, "p-me"};
        service.board.top = {{1, 900, "p-a"}, {2, 800, "p-b"}};
        service.userNames = {{"p-a", "Ann"}, {"p-b", "Bo"}};
    }

    // Asks for the easy board and counts the answers.
    void Fetch() {
        SocialFunctions::GetScores("pathwell.easy", [this](std::optional<ServiceScore> own, std::vector<ServiceScore> scores,
                                                           std::vector<ServiceUserProfile> users) {
            // Counting the calls, rather than setting a flag, is what lets the tests notice a
            // second answer.
            ++answers;
            answeredOwn = own;
            answeredScores = std::move(scores);
            answeredUsers = std::move(users);
        });
    }
    // Delivers what the service has waiting, a frame at a time, as the game loop would.
    void PollFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            service.Poll();
            game.Frames(1);
        }
    }

    int answers = 0;
    std::optional<ServiceScore> answeredOwn;
    std::vector<ServiceScore> answeredScores;
    std::vector<ServiceUserProfile> answeredUsers;
};

TEST_F(BoardFetch, SignsInOnceThenAnswersOnceWithTheBoardAndItsPlayers) {
    Allow(true);
    // Answers arrive only when Poll runs, so sign-in, board and player names come one after
    // another over several frames instead of inside Fetch.
    service.answer = TestSupport::FakeGameService::Answer::OnPoll;
    Fetch();
    // Thirty rounds go on well past the expected answer, so a repeated sign-in or a second
    // callback would show in the counts.
    PollFrames(30);
    EXPECT_EQ(service.signIns, 1) << "a successful sign-in is not started again";
    EXPECT_EQ(service.loadedBoards, std::vector<std::string>{"pathwell.easy"});
    // Both players are asked for in a single request, with their ids in the order of the scores.
    EXPECT_EQ(service.loadedUsers, (std::vector<std::vector<std::string>>{{"p-a", "p-b"}}));
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(answeredOwn);
    EXPECT_EQ(answeredOwn->rank, 12);
    EXPECT_EQ(answeredOwn->value, 420);
    ASSERT_EQ(answeredScores.size(), 2u);
    EXPECT_EQ(answeredScores[1].value, 800);
    ASSERT_EQ(answeredUsers.size(), 2u);
    EXPECT_EQ(answeredUsers[0].userName, "Ann");
    EXPECT_EQ(answeredUsers[1].userName, "Bo");
}

TEST_F(BoardFetch, AlreadySignedInFetchesWithoutSigningIn) {
    Allow(true);
    service.SignInNow();
    Fetch();
    // SignInNow does not add to signIns, so 0 means that the fetch itself started none.
    EXPECT_EQ(service.signIns, 0);
    EXPECT_EQ(answers, 1);
}

TEST_F(BoardFetch, PlayersTheServiceCouldNotNameKeepTheirPlace) {
    Allow(true);
    service.SignInNow();
    service.userNames.clear();
    Fetch();
    ASSERT_EQ(answers, 1);
    // Users line up with scores by index: with no names known there are still two entries, each
    // with its id and an empty name.
    ASSERT_EQ(answeredUsers.size(), 2u);
    EXPECT_EQ(answeredUsers[1].id, "p-b");
    EXPECT_EQ(answeredUsers[1].userName, "");
}

TEST_F(BoardFetch, WithoutPermissionOrAnswerTheCallbackIsNeverCalled) {
    struct Case {
        const char* name;
        bool allowed;
        bool signInSucceeds;
        bool requestsSucceed;
        int signIns;
        const char* logLine;  // expected, or null
    };
    // Each row stops the fetch one step later: before the sign-in, at the sign-in, and at the
    // board request.
    const Case cases[] = {
        {"not allowed", false, true, true, 0, nullptr},
        {"sign-in refused", true, false, true, 1, nullptr},
        {"board not delivered", true, true, false, 1, "Not Success load scores of pathwell.easy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service installs itself for each case, so its signIns starts at 0 and the
        // fixture's service is not the one in use.
        TestSupport::FakeGameService fresh;
        fresh.signInSucceeds = c.signInSucceeds;
        fresh.requestsSucceed = c.requestsSucceed;
        Allow(c.allowed);
        TestSupport::LogGuard caseLog;
        if (c.logLine) caseLog.Expect(c.logLine);
        answers = 0;
        Fetch();
        game.Frames(5);
        EXPECT_EQ(fresh.signIns, c.signIns);
        EXPECT_EQ(answers, 0);
    }
}

class ShowLeaderBoard : public SocialFixture {
protected:
    void SetUp() override { ASSERT_TRUE(game.LoadHome()); }
};

TEST_F(ShowLeaderBoard, SignsInOnceThenOpensTheBoardScreenOfItsType) {
    Allow(true);
    log.Allow("Load save data ");  // the home scene's own sync at start
    service.answer = TestSupport::FakeGameService::Answer::Held;
    // The test compares against this count, so a sign-in made while the home screen loaded would
    // not upset it.
    const int signInsAtStart = service.signIns;
    SocialFunctions::ShowLeaderBoard("Hard");
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Home) << "the sign-in is on its way";
    // Releasing the sign-in is enough to open the board screen; the checks below run without
    // another frame.
    service.Release();
    EXPECT_EQ(service.signIns, signInsAtStart + 1);
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::LeaderBoard);
    EXPECT_EQ(UITemplate::LeaderBoardManager::GameModeString, "Hard");
}

TEST_F(ShowLeaderBoard, ARefusedSignInOpensNothing) {
    Allow(true);
    log.Allow("Not Success Login GameCenter");
    service.signInSucceeds = false;
    SocialFunctions::ShowLeaderBoard("Hard");
    // Half a second of frames gives a late screen change time to show before the state is checked.
    game.Frames(30);
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Home);
}

// No answer is stored here, so the request leads to the prompt instead of a sign-in or the board
// screen.
TEST_F(ShowLeaderBoard, WithoutPermissionTheSignInPromptAsks) {
    SocialFunctions::ShowLeaderBoard("Easy");
    EXPECT_EQ(service.signIns, 0);
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::GamePlatformMessage);
}

}  // namespace
