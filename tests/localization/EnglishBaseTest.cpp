// English under every language: a file that gives nothing at first start shows English instead
// of blank labels, an id a language lacks shows its English text and is logged once, and a
// broken English file leaves a usable language on its own.
#include "ManagerFixture.h"

#include "support/LogGuard.h"

#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::MultiLanguageManager;

// Sets up a German device with a choice of file texts. Ship only prepares: languages load when a
// test calls DetectLanguage, which leaves room to set log expectations first.
class EnglishBase : public ManagerFixture {
protected:
    // en and de listed, the device in German; `en` and `de` are the files' texts.
    void Ship(const std::string& en, const std::string& de) {
        WriteLanguageList(R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"},
                             {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"})");
        WriteLanguageFile("en", en);
        WriteLanguageFile("de", de);
        Engine::Application::SetSystemLanguage("de");
        CountLanguageChanges();
    }
    int LinesWith(const TestSupport::LogGuard& log, std::string_view text) {
        int count = 0;
        // The comparison adds 0 or 1, so a line counts once even if it holds the text twice.
        for (const std::string& line : log.Lines()) count += line.find(text) != std::string::npos;
        return count;
    }
};

const char* const ENGLISH = R"({"Play": "Play", "Red": "Red", "Blue": "Blue"})";

// The language stays "de" although the texts shown are English, so the player's language is not
// lost because its file is unusable.
TEST_F(EnglishBase, AnUnusableFileAtFirstStartShowsEnglish) {
    struct Case {
        const char* name;
        const char* german;
        const char* readerLine;
    };
    const Case cases[] = {
        {"empty file", "", "empty file"},
        {"object without members", "{}", "no translations"},
        {"not JSON", R"({"Play": "Spielen")", "not valid JSON"},
        {"no string members", R"({"Play": 1})", "expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to be a first start. Without the reset, the language from the case before
        // would still be loaded and the fallback to English would not be tested.
        MultiLanguageManager::Reset();
        languageChanges = 0;
        Ship(ENGLISH, c.german);
        TestSupport::LogGuard log;
        log.Expect(c.readerLine);
        log.Expect("Showing English until \"de\" has a usable language file");
        // These lines are allowed, not expected, because they need not appear in each of the four
        // cases.
        log.Allow("Language not found");
        log.Allow("no translations");

        MultiLanguageManager::DetectLanguage();

        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "de");
        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Play");
        EXPECT_EQ(languageChanges, 1) << "labels are told to show the English table";
        EXPECT_EQ(LinesWith(log, "has no \"de\" translation"), 0) << "the file's problem is logged, not every id";
        EXPECT_FALSE(prefs.HasKey("Language")) << "detection writes no preference";
    }
}

// English fills single gaps in a German file that is otherwise usable. An id that neither file has
// gives no text at all.
TEST_F(EnglishBase, AnIdTheLanguageLacksShowsEnglishAndIsLoggedOncePerId) {
    Ship(ENGLISH, R"({"Play": "Spielen"})");
    TestSupport::LogGuard log;
    log.Expect("\"Red\" has no \"de\" translation; showing the English text");
    log.Expect("\"Blue\" has no \"de\" translation");
    MultiLanguageManager::DetectLanguage();

    // Red is looked up three times and Blue once, yet the counts below want one line for either:
    // the log follows ids, not lookups.
    for (int lookup = 0; lookup < 3; ++lookup) {
        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Spielen");
        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Red"), "Red");
    }
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Blue"), "Blue");
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Green"), std::nullopt) << "in neither file";
    EXPECT_EQ(LinesWith(log, "\"Red\""), 1);
    EXPECT_EQ(LinesWith(log, "\"Blue\""), 1);
    EXPECT_EQ(LinesWith(log, "\"Play\""), 0);
}

// The first German load reports Red, English has the id and reports nothing, and the return to
// German reports it again, which makes two lines.
TEST_F(EnglishBase, EachLanguageChangeReportsItsOwnGapsAgain) {
    Ship(ENGLISH, R"({"Play": "Spielen"})");
    WriteLanguageFile("en", ENGLISH);
    TestSupport::LogGuard log;
    log.Expect("\"Red\" has no \"de\" translation");
    MultiLanguageManager::DetectLanguage();
    MultiLanguageManager::GetTranslateString("Red");
    MultiLanguageManager::SetCurrentLanguage("en");
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Red"), "Red");
    MultiLanguageManager::SetCurrentLanguage("de");
    MultiLanguageManager::GetTranslateString("Red");
    EXPECT_EQ(LinesWith(log, "\"Red\""), 2) << "once per load of German, never in English";
}

// The reverse case: German loads and English does not. Play is translated as usual and the change
// is announced once, but Red now has nothing to fall back on.
TEST_F(EnglishBase, ABrokenEnglishFileLeavesTheLanguageOnItsOwn) {
    Ship("{", R"({"Play": "Spielen"})");
    TestSupport::LogGuard log;
    log.Expect("resources/Languages/en.json: not valid JSON");

    MultiLanguageManager::DetectLanguage();

    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Spielen");
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Red"), std::nullopt);
    EXPECT_EQ(languageChanges, 1);
}

// Unlike at first start, a usable language is already loaded, so a failed switch keeps its texts
// instead of turning to English.
TEST_F(EnglishBase, AChosenLanguageStaysWhenTheNextFileIsBroken) {
    Ship(ENGLISH, R"({"Play": "Spielen", "Red": "Rot", "Blue": "Blau"})");
    // Replaces the list written by Ship with one that also has French. French must be listed, so
    // that the switch fails on its empty file and not on an unknown code.
    WriteLanguageList(R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"},
                         {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"},
                         {"Languages": [14], "LanguageCode": "fr", "LanguageString": "fr"})");
    WriteLanguageFile("fr", "");
    MultiLanguageManager::DetectLanguage();
    // Detection has already announced German, so the count starts again here and covers the failed
    // switch alone.
    languageChanges = 0;
    TestSupport::LogGuard log;
    log.Expect("empty file");
    log.Expect("Language not found");

    MultiLanguageManager::SetCurrentLanguage("fr");

    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Spielen") << "the German texts stay";
    EXPECT_EQ(languageChanges, 0);
}

}  // namespace
}  // namespace LocalizationTest
