// The merge of a cloud copy read at sign-in: the copy saved later wins and becomes the shared
// profile; a tie or an older copy keeps the local profile and leaves its switches alone; empty,
// unreadable and failed reads change nothing. Every outcome ends the sync exactly once.
#include "SocialFixture.h"

#include "profile/DateTime.h"
#include "profile/Scores.h"

#include <string>

namespace {

using UITemplate::DateTime;
using UITemplate::Scores;
using UITemplate::SocialFunctions;

// A cloud copy saved at 10:00:`second` local time (UTC+1) with best score `bestScore`.
std::string CloudText(int second, int bestScore, bool sound) {
    return R"({"LastSaveDate":"2026-12-24T10:00:0)" + std::to_string(second) + R"(+01:00","BestScore":)" +
           std::to_string(bestScore) + R"(,"GamePlaySave":null,"FromSave":false,"HasNewHighScore":false,"Language":"en","IsSound":)" +
           (sound ? "true" : "false") + R"(,"IsPersonalized":true,"IsMusic":true})";
}

class CloudMerge : public SocialFixture {
protected:
    void SetUp() override {
        StartFacade();
        Scores::Instance().LastSaveDate = DateTime::FromFields(2026, 12, 24, 10, 0, 0, 0, DateTime::Kind::Local, 60);
        Scores::Instance().BestScore = 5;
        Scores::Instance().SetIsSound(false);
        _syncSubscription = SocialFunctions::OnSaveLoadFromCloud.Subscribe([this] { ++syncsEnded; });
    }
    void TearDown() override { SocialFunctions::OnSaveLoadFromCloud.Unsubscribe(_syncSubscription); }

    int syncsEnded = 0;

private:
    Engine::SubscriptionId _syncSubscription = 0;
};

TEST_F(CloudMerge, TheLaterCopyWinsAndAnEqualOrOlderOneKeepsTheLocalProfile) {
    struct Case {
        const char* name;
        int cloudSecond;  // the local copy was saved at second 0
        int bestScore;    // afterwards
        bool sound;       // afterwards: the cloud copy's switches apply only when it wins
    };
    const Case cases[] = {
        {"one second later", 1, 77, true},
        {"same date", 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scores::Instance().LastSaveDate = DateTime::FromFields(2026, 12, 24, 10, 0, 0, 0, DateTime::Kind::Local, 60);
        Scores::Instance().BestScore = 5;
        Scores::Instance().SetIsSound(false);
        syncsEnded = 0;
        TestSupport::LogGuard caseLog;
        caseLog.Expect("Load save data {\"LastSaveDate\"");
        caseLog.Expect("cloud 2026-12-24T10:00:0" + std::to_string(c.cloudSecond) + "+01:00 ? local 2026-12-24T10:00:00+01:00");
        SocialFunctions::OnLoadSaveGame(true, CloudText(c.cloudSecond, 77, true));
        EXPECT_EQ(Scores::Instance().BestScore, c.bestScore);
        EXPECT_EQ(Scores::Instance().IsSound(), c.sound);
        EXPECT_EQ(game.Prefs().GetInt("IsSound", 1), c.sound ? 1 : 0);
        EXPECT_EQ(syncsEnded, 1);
    }
}

TEST_F(CloudMerge, AnOlderCopyLeavesTheLocalSwitchesAsTheyAre) {
    service.SignInNow();
    service.savedGames["GameSave"] = R"({"LastSaveDate":"2026-12-23T09:00:00+01:00","BestScore":1,"GamePlaySave":null,)"
                                     R"("FromSave":false,"HasNewHighScore":false,"Language":"de","IsSound":true,)"
                                     R"("IsPersonalized":true,"IsMusic":false})";
    log.Expect("Load save data ");
    log.Expect("cloud 2026-12-23T09:00:00+01:00 ? local 2026-12-24T10:00:00+01:00");
    SocialFunctions::LoadSaveGame();
    EXPECT_EQ(Scores::Instance().BestScore, 5);
    EXPECT_FALSE(Scores::Instance().IsSound());
    EXPECT_TRUE(Scores::Instance().IsMusic());
    EXPECT_EQ(Scores::Instance().Language(), "en");
    EXPECT_EQ(syncsEnded, 1);
}

TEST_F(CloudMerge, ReadsThatBringNoProfileChangeNothing) {
    struct Case {
        const char* name;
        bool success;
        const char* text;
        const char* line;  // logged after "Load save data ...", or null
    };
    const Case cases[] = {
        {"empty text", true, "", nullptr},
        {"unreadable text", true, "{\"LastSaveDate\": 12", "cannot be read (damaged text at byte"},
        {"not a profile", true, "[1, 2]", "cannot be read (expected a JSON object, got [1,2]"},
        {"a member of the wrong kind", true, R"({"LastSaveDate":"2027-01-01T00:00:00+01:00","IsSound":"yes"})",
         "cannot be read (/IsSound: expected true or false"},
        {"failed read", false, "", "Error load saved data"},
    };
    int keptCopies = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        syncsEnded = 0;
        TestSupport::LogGuard caseLog;
        caseLog.Expect(std::string("Load save data ") + c.text);
        if (c.line) caseLog.Expect(c.line);
        const bool unreadable = c.line && std::string_view(c.line).find("cannot be read") != std::string_view::npos;
        if (unreadable) caseLog.Expect("GameSave: kept the unreadable text under \"GameSave.unreadable");
        SocialFunctions::OnLoadSaveGame(c.success, c.text);
        EXPECT_EQ(caseLog.Lines().size(), unreadable ? 3u : c.line ? 2u : 1u);
        if (unreadable) {
            // The next save replaces the cloud copy; its text must outlive it in the store.
            ++keptCopies;
            const std::string key = keptCopies == 1 ? "GameSave.unreadable" : "GameSave.unreadable-" + std::to_string(keptCopies);
            EXPECT_EQ(game.Prefs().GetString(key), c.text) << key;
        }
        EXPECT_EQ(Scores::Instance().BestScore, 5);
        EXPECT_FALSE(Scores::Instance().IsSound());
        EXPECT_EQ(syncsEnded, 1);
    }
}

}  // namespace
