// The saved-game text under "GameSave": written byte for byte, read back member by member
// through the profile's setters, and a text that cannot be read never leaves half a profile.

#include "ProfileFixture.h"
#include "profile/SaveGameText.h"
#include "platform/core/Resources.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using ProfileTest::ProfileFixture;
using UITemplate::DateTime;
using UITemplate::GameScores;
using UITemplate::Scores;

// What Save writes for the profile of the first test: nine members, this order, no spaces.
constexpr const char* SAVED_TEXT =
    R"({"LastSaveDate":"2026-12-23T14:05:09.12345+01:00","BestScore":1234,"GamePlaySave":null,)"
    R"("FromSave":true,"HasNewHighScore":false,"Language":"en","IsSound":false,"IsPersonalized":true,)"
    R"("IsMusic":true})";

using SaveText = ProfileFixture;

// The test sets three of the nine members: the score, FromSave and the effects switch.
// LastSaveDate comes from the fixture's `now`, and the other five are starting values, so a
// changed default of the profile breaks this byte comparison too.
TEST_F(SaveText, SaveWritesTheNineMembersExactlyAndHandsTheSameTextOn) {
    GameScores& profile = Scores::Instance();
    profile.BestScore = 1234;
    profile.FromSave = true;
    profile.SetCoin(999);  // not carried by the text
    profile.SetIsSound(false);
    std::string handedOn;
    // Subscribed before Save, because the event is raised during it. The stored text and the
    // handed-on text are both compared with the same constant, so they must agree byte for byte.
    Scores::OnSaveWritten.Subscribe([&](const std::string& text) { handedOn = text; });

    Scores::Save();

    EXPECT_EQ(prefs.GetString(Scores::SAVE_KEY), SAVED_TEXT);
    EXPECT_EQ(handedOn, SAVED_TEXT);
    // Save stamps the profile object itself with the time, not only the text it writes.
    EXPECT_EQ(profile.LastSaveDate, now);
}

// The seventh field of FromFields counts ticks, ten million to the second, so 5'000'000 becomes
// ".5" and a single tick needs all seven digits. A fraction of zero drops the decimal point as
// well. The last argument is the offset in minutes: -330 is written as -05:30 and 840 as +14:00.
TEST_F(SaveText, DateTextDropsTrailingZerosOfTheFraction) {
    struct Case {
        const char* name;
        DateTime date;
        const char* expected;
    };
    const Case cases[] = {
        {"whole second", DateTime::FromFields(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Local, 60),
         "2026-01-02T03:04:05+01:00"},
        {"seven digits", DateTime::FromFields(2026, 1, 2, 3, 4, 5, 1'234'567, DateTime::Kind::Local, -330),
         "2026-01-02T03:04:05.1234567-05:30"},
        {"half a second", DateTime::FromFields(2026, 1, 2, 3, 4, 5, 5'000'000, DateTime::Kind::Local, 0),
         "2026-01-02T03:04:05.5+00:00"},
        {"one tick", DateTime::FromFields(2026, 1, 2, 3, 4, 5, 1, DateTime::Kind::Local, 840),
         "2026-01-02T03:04:05.0000001+14:00"},
    };
    for (const Case& c : cases) {
        // Save takes its date from `now`, so setting it here chooses the date to be written. Each
        // pass overwrites the text of the pass before.
        now = c.date;
        Scores::Save();
        const std::string text = prefs.GetString(Scores::SAVE_KEY);
        // The date is the first member and contains no comma, so cutting at the first comma leaves
        // the whole member with its closing quote. Including that quote in the expected text means
        // one extra zero at the end is noticed.
        EXPECT_EQ(text.substr(0, text.find(",")), std::string(R"({"LastSaveDate":")") + c.expected + "\"") << c.name;
    }
}

TEST_F(SaveText, RestartRestoresTheTextsMembersAndStartsTheRestFresh) {
    GameScores& before = Scores::Instance();
    // These two are members of the text; the coins, stars and level index set below are not. All
    // get values unlike a fresh profile's, so the checks after the restart can tell restored from
    // restarted.
    before.BestScore = 40;
    before.HasNewHighScore = true;
    before.SetCoin(500);
    before.AddStar(5);
    before.CurrentLevelIndex = 7;
    Scores::Save();
    // Written straight to the preferences, past the profile's setter, so the saved text says true
    // while the preference says 0.
    prefs.SetInt("IsSound", 0);  // effects switched off after the last save
    // Forgets what was raised so far, so that the last check sees only the events of the reload.
    effectsEvents.clear();

    Scores::Reset();  // a restart: the next access reads "GameSave" again
    GameScores& after = Scores::Instance();

    EXPECT_EQ(after.BestScore, 40);
    EXPECT_TRUE(after.HasNewHighScore);
    EXPECT_EQ(after.LastSaveDate, now);
    // 50 is what a fresh profile starts with; the 500 from before the save is gone. The same holds
    // for the stars and the level index below.
    EXPECT_EQ(after.Coin(), 50);
    EXPECT_EQ(after.StarLevel(), 1);
    EXPECT_EQ(after.CurrentStar(), 0);
    EXPECT_EQ(after.TotalStar(), 3);
    EXPECT_EQ(after.CurrentLevelIndex, 0);
    EXPECT_TRUE(after.CanSpin());
    EXPECT_TRUE(after.IsSound()) << "the saved switch wins over the later preference";
    // Restoring goes through the setter, which writes the preference back from 0 to 1 and raises
    // the effects event exactly once.
    EXPECT_EQ(prefs.GetInt("IsSound"), 1);
    EXPECT_EQ(effectsEvents, std::vector<bool>{true});
}

// An unanswered question already reads as personalized, so a saved true does not show that the
// player ever agreed. Restoring it must therefore leave the key absent, or the question would
// count as answered. A saved false is stored, and so is a true that contradicts a stored no.
TEST_F(SaveText, RestoringTheConsentSwitchNeverAnswersTheConsentQuestionForThePlayer) {
    struct Case {
        const char* name;
        int storedAnswer;  // -1: the question was never answered
        const char* textValue;
        int answerAfter;   // -1: still unanswered
    };
    const Case cases[] = {
        {"left while the question was up", -1, "true", -1},
        {"a text that refused, never answered here", -1, "false", 0},
        {"answered no, the text says yes", 0, "true", 1},
        {"answered yes, the text says no", 1, "false", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed: the first makes the next access load again, the second removes
        // the answer left by the previous case. The second case, for example, leaves a stored 0,
        // and an unanswered case needs no key at all.
        Scores::Reset();
        prefs.DeleteAll();
        if (c.storedAnswer >= 0) prefs.SetInt(GameScores::IS_PERSONALIZED_KEY, c.storedAnswer);
        prefs.SetString(Scores::SAVE_KEY, std::string(R"({"IsPersonalized":)") + c.textValue + "}");
        const bool personalized = Scores::Instance().IsPersonalized();
        // Both 1 and -1 count as personalized; only a stored 0 turns it off.
        EXPECT_EQ(personalized, c.answerAfter != 0);
        EXPECT_EQ(prefs.HasKey(GameScores::IS_PERSONALIZED_KEY), c.answerAfter >= 0);
        if (c.answerAfter >= 0) {
            EXPECT_EQ(prefs.GetInt(GameScores::IS_PERSONALIZED_KEY, -1), c.answerAfter);
        }
    }
}

TEST_F(SaveText, ReadingMatchesKeysIgnoringCaseSkipsUnknownOnesAndAppliesInTextOrder) {
    // The text below has no IsPersonalized member, so this 0 must still be there at the end.
    prefs.SetInt("result_gdpr_sdk", 0);
    // The returned profile is separate from the shared one, but its switches still go through the
    // setters, so reading a text changes preferences and raises events.
    const auto profile = Scores::StringToData(
        R"({"bestscore":7,"Unknown":{"nested":[1,2]},"FROMSAVE":true,"IsSound":false,"issound":true,)"
        R"("isMusic":false,"lastSaveDate":"2025-06-30T23:59:59.25-04:00","Coin":900})");

    EXPECT_EQ(profile->BestScore, 7);
    EXPECT_TRUE(profile->FromSave);
    EXPECT_FALSE(profile->HasNewHighScore) << "a missing member keeps its initial value";
    // The date keeps its own offset of -04:00 and its short fraction; it is not converted to local
    // time.
    EXPECT_EQ(profile->LastSaveDate.ToIsoString(), "2025-06-30T23:59:59.25-04:00");
    EXPECT_EQ(profile->Coin(), 50) << "Coin is not a member of the text";
    EXPECT_EQ(effectsEvents, (std::vector<bool>{false, true})) << "both spellings apply, in text order";
    EXPECT_EQ(musicEvents, std::vector<bool>{false});
    // "IsSound" applied false first and "issound" applied true after it, so the later one decides
    // what is stored.
    EXPECT_EQ(prefs.GetInt("IsSound"), 1);
    EXPECT_EQ(prefs.GetInt("IsMusic"), 0);
    EXPECT_EQ(prefs.GetInt("result_gdpr_sdk"), 0) << "a missing switch leaves its preference alone";
    EXPECT_NE(&Scores::Instance(), profile.get()) << "StringToData installs nothing";
}

// The whole text has to be checked before any member is applied. Take a readable IsSound of true
// followed by a BestScore of "many": applying members while reading would already have switched
// the effects on when the score is refused.
TEST_F(SaveText, UnreadableSavedGameStartsFromTheInitialValuesKeepsTheTextAndLogs) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // 100,000 correctly paired brackets, so only the depth can be the reason for refusal. Reading
    // them with one nested call per level could exhaust the stack.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // Each bad member comes after a readable IsSound, which must not be applied either.
    const Case cases[] = {
        {"damaged text", R"({"IsSound":true,"BestScore":12,)", "damaged text at byte"},
        {"the literal null", "null", "expected a JSON object, got null"},
        {"empty text", "", "damaged text at byte"},
        {"an array", R"([{"BestScore":3}])", "expected a JSON object"},
        {"a number for a switch", R"({"IsSound":true,"IsMusic":1})", "/IsMusic: expected true or false, got 1"},
        {"text for the score", R"({"IsSound":true,"BestScore":"many"})", "/BestScore: expected a whole number"},
        {"score beyond 32 bits", R"({"IsSound":true,"BestScore":4294967296})", "/BestScore: expected a whole number"},
        {"fractional score", R"({"IsSound":true,"BestScore":2.5})", "/BestScore: expected a whole number"},
        {"date that is no date", R"({"IsSound":true,"LastSaveDate":"yesterday"})",
         "/LastSaveDate: expected a date-time text"},
        {"date on the 30th of February", R"({"IsSound":true,"LastSaveDate":"2026-02-30T00:00:00"})",
         "/LastSaveDate: expected a date-time text"},
        {"a snapshot of unknown kind", R"({"IsSound":true,"GamePlaySave":{"board":[1]}})",
         "/GamePlaySave: expected null"},
        {"a number for the language", R"({"IsSound":true,"Language":5})", "/Language: expected a language code"},
        {"a score beyond the range of a double", R"({"IsSound":true,"BestScore":1e400})",
         "a number beyond the range of a double"},
        {"such a number under an unknown key", R"({"IsSound":true,"Extra":[-1e400]})",
         "a number beyond the range of a double"},
        {"nested 50,000 deep", deep, "nested deeper than 32 levels"},
        {"nested deep under an unknown key", R"({"IsSound":true,"Extra":)" + deep + "}",
         "nested deeper than 32 levels"},
    };
    // Among the numbers, 4294967296 is 2^32, which would turn into 0 if cut down to 32 bits, and
    // 1e400 lies above the largest double, about 1.8e308.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scores::Reset();
        // The opposite of the true in the texts, so a switch applied by mistake shows up as a
        // stored 1 and as an event.
        prefs.SetInt("IsSound", 0);
        prefs.SetString(Scores::SAVE_KEY, c.text);
        // Without this, the copy kept by the previous case would push this one to a numbered key,
        // and the expected log line would not match.
        prefs.DeleteKey(Scores::UNREADABLE_SAVE_KEY);
        effectsEvents.clear();
        TestSupport::LogGuard log;
        log.Expect(std::string("GameSave: ") + c.logged);
        log.Expect(R"(GameSave: kept the unreadable text under "GameSave.unreadable")");

        // The load happens at this first access, so the text, the preferences and the log guard
        // must all be in place before it.
        GameScores& profile = Scores::Instance();

        EXPECT_EQ(profile.BestScore, 0);
        EXPECT_EQ(profile.Coin(), 50);
        EXPECT_EQ(profile.LastSaveDate, DateTime::MinValue());
        EXPECT_EQ(prefs.GetInt("IsSound"), 0) << "nothing of the text is applied";
        EXPECT_TRUE(effectsEvents.empty());
        EXPECT_EQ(prefs.GetString(Scores::UNREADABLE_SAVE_KEY), c.text);
        for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u) << "a log line quotes only a prefix";
    }
}

// A kept text is not overwritten: a second, different one goes under the same key with "-2" added.
TEST_F(SaveText, UnreadableTextOutlivesTheNextSavesAndTheirRestarts) {
    // The closing brace is missing, so the log names damaged text and not the wrong type of
    // IsMusic.
    const std::string firstDamage = R"({"BestScore":1234,"IsMusic":"yes")";
    const std::string secondDamage = R"({"BestScore":"lost again"})";
    TestSupport::LogGuard log;
    log.Expect("GameSave: damaged text at byte");
    log.Expect("GameSave: /BestScore: expected a whole number");
    log.Expect(R"(kept the unreadable text under "GameSave.unreadable")");
    log.Expect(R"(kept the unreadable text under "GameSave.unreadable-2")");

    prefs.SetString(Scores::SAVE_KEY, firstDamage);
    Scores::Instance();
    Scores::Reset();  // a restart before any save reads the same text and keeps no second copy
    Scores::Instance().BestScore = 5;
    Scores::Save();
    // From here on the main key holds a good text, and the kept copy is the only place where the
    // damaged one survives.
    EXPECT_NE(prefs.GetString(Scores::SAVE_KEY).find(R"("BestScore":5)"), std::string::npos);

    prefs.SetString(Scores::SAVE_KEY, secondDamage);  // damaged once more, later
    Scores::Reset();
    Scores::Instance();
    Scores::Save();

    EXPECT_EQ(prefs.GetString(Scores::UNREADABLE_SAVE_KEY), firstDamage);
    EXPECT_EQ(prefs.GetString(std::string(Scores::UNREADABLE_SAVE_KEY) + "-2"), secondDamage);
    EXPECT_FALSE(prefs.HasKey(std::string(Scores::UNREADABLE_SAVE_KEY) + "-3"));
}

TEST_F(SaveText, ALongBadValueIsQuotedByItsFirstFortyBytes) {
    const std::string longValue(10'000, 'x');
    TestSupport::LogGuard log;
    // The opening quote counts as one of the forty bytes, which leaves 39 of the 10,000 letters
    // before the dots.
    log.Expect("GameSave: /IsMusic: expected true or false, got \"" + longValue.substr(0, 39) + "...; starting");
    Scores::StringToData(R"({"IsMusic":")" + longValue + "\"}");
}

// Null is accepted for the language, unlike a number, and the members after it are still read.
TEST_F(SaveText, NullLanguageKeepsTheCurrentOne) {
    const auto profile = Scores::StringToData(R"({"Language":null,"BestScore":3})");
    EXPECT_EQ(profile->BestScore, 3);
    EXPECT_EQ(profile->Language(), "en");
    EXPECT_FALSE(prefs.HasKey("Language")) << "no language was set";
}

// The reader passes any string on as a language code. Refusing one that would lead out of the
// content folder is the manager's task, so this test needs the real content.
TEST_F(SaveText, LanguageCodeReachesTheLanguageManagerUnchangedWhichRefusesAPathOutOfContent) {
    const char* content = std::getenv("PATHWELL_CONTENT");
    ASSERT_NE(content, nullptr) << "PATHWELL_CONTENT must name the build's content folder";
    Engine::Resources::SetContentRoot(content);
    TestSupport::LogGuard log;
    log.Expect(R"(Refused language code "../../x")");

    const auto profile = Scores::StringToData(R"({"Language":"../../x"})");

    EXPECT_EQ(profile->Language(), "en") << "the manager fell back to English";
}

}  // namespace
