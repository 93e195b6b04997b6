// Loading and switching language files: what a change installs and announces, what an empty,
// broken or missing file leaves in place, the one English retry for a missing file, and
// language codes that would name a file outside the content folder.
#include "ManagerFixture.h"

#include "support/LogGuard.h"

#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::MultiLanguageManager;

// Switches between small language files and checks four things that can move separately: the
// installed table, the reported code, the stored preference and the change event. Tests begin with
// StartInEnglish or do the same steps themselves, then switch or detect and compare. A file that
// exists but is unusable leaves the table alone and keeps the new code, while a missing file or a
// refused code leads to one attempt with English. Loops that repeat this reset the manager and
// delete the preferences first, because both outlive a single case.
class LanguageLoading : public ManagerFixture {
protected:
    // en and de listed and shipped; English detected and installed.
    void StartInEnglish() {
        // French is listed too, but gets no file here. Tests that need one write it themselves,
        // often a damaged one.
        WriteLanguageList(R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"}, {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"},
                             {"Languages": [14], "LanguageCode": "fr", "LanguageString": "fr"})");
        WriteLanguageFile("en", R"({"Play": "Play", "Red": "Red"})");
        WriteLanguageFile("de", R"({"Play": "Spielen", "Red": "Rot"})");
        MultiLanguageManager::DetectLanguage();
        // Makes sure that the English table is really in place, so that a later "Play" means a
        // kept or restored table and not a failed start.
        ASSERT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Play");
        // Counting begins after the detection, so installing English at the start is not counted.
        CountLanguageChanges();
    }
};

TEST_F(LanguageLoading, ChangeInstallsTheNewTableThenAnnouncesIt) {
    StartInEnglish();
    std::string seenByListener;
    // The lookup is made inside the event. Had the event come before the new table, the listener
    // would have seen "Play" instead of "Spielen".
    MultiLanguageManager::OnLanguageChange.Subscribe(
        [&] { seenByListener = MultiLanguageManager::GetTranslateString("Play"); });

    MultiLanguageManager::SetCurrentLanguage("de");

    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "de");
    EXPECT_EQ(seenByListener, "Spielen") << "listeners run after the new table is installed";
    EXPECT_EQ(languageChanges, 1);
    // Choosing a language stores it, whereas the detection at start-up only reads the preference.
    EXPECT_EQ(prefs.GetString("Language"), "de");
}

TEST_F(LanguageLoading, SettingTheCurrentCodeAgainDoesNothing) {
    StartInEnglish();
    MultiLanguageManager::SetCurrentLanguage("en");
    EXPECT_EQ(languageChanges, 0);
    // Detection stored nothing, so the key is still absent, and even writing the same "en" again
    // would be noticed.
    EXPECT_FALSE(prefs.HasKey("Language")) << "no preference write";
}

TEST_F(LanguageLoading, LookupsAreExactAndNeedAnId) {
    StartInEnglish();
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Red"), std::optional<std::string>("Red"));
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("red"), std::nullopt) << "ids are case-sensitive";
    // The trailing space counts as part of the id; nothing is trimmed.
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Red "), std::nullopt);
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString(""), std::nullopt);
    // This form returns an empty string for an unknown id, so a caller cannot tell it from an
    // empty translation. TryGetTranslateString keeps the two apart.
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("red"), "");
}

TEST_F(LanguageLoading, FileWithoutUsableTranslationsKeepsTheOldTable) {
    struct Case {
        std::string name;
        std::string file;
        std::vector<std::string> expectedLines;
    };
    // Two kinds of failure with different lines. Text that is empty or parses to something without
    // usable strings is reported with its reason and then "Language not found", while text that
    // does not parse gives "not valid JSON". In the case with four members of the wrong type, each
    // one gets its own line, and as none is left the file counts as having no translations.
    const std::vector<Case> cases = {
        {"empty file", "", {"empty file", "Language not found"}},
        {"only white space", " \n\t\r\n", {"empty file", "Language not found"}},
        {"object without members", "{}", {"no translations", "Language not found"}},
        {"array", R"(["Play", "Spielen"])", {"expected an object of strings", "Language not found"}},
        {"bare string", R"("Spielen")", {"expected an object of strings", "Language not found"}},
        {"null", "null", {"expected an object of strings", "Language not found"}},
        {"members that are not strings", R"({"Play": 1, "Red": null, "Menu": {"Play": "x"}, "List": ["x"]})",
         {"/Play: expected a string, found number", "/Red: expected a string, found null",
          "/Menu: expected a string, found object", "/List: expected a string, found array", "no translations",
          "Language not found"}},
        {"not JSON", R"({"Play": "Jouer")", {"not valid JSON"}},
        {"trailing garbage", R"({"Play": "Jouer"} x)", {"not valid JSON"}},
        {"comments", "// French\n{\"Play\": \"Jouer\"}", {"not valid JSON"}},
        {"invalid UTF-8", "{\"Play\": \"Jou\xff\"}", {"not valid JSON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiLanguageManager::Reset();
        // The case before stored "fr", and a stored code wins at detection. Without this,
        // StartInEnglish would pick French and its damaged file.
        prefs.DeleteAll();
        languageChanges = 0;
        StartInEnglish();
        // Written only now, after the English start, so that the switch below is the first to read
        // it.
        WriteLanguageFile("fr", c.file);

        TestSupport::LogGuard log;
        for (const std::string& line : c.expectedLines) log.Expect(line);
        MultiLanguageManager::SetCurrentLanguage("fr");

        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Play") << "the English table stays";
        EXPECT_EQ(languageChanges, 0) << "no event";
        // Unlike a missing file, an unusable one causes no return to English: the code and the
        // preference move on to "fr" while the texts stay as they were.
        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "fr") << "the code already reports the new language";
        EXPECT_EQ(prefs.GetString("Language"), "fr");
        if (!log.Contains("not valid JSON")) {
            EXPECT_TRUE(log.Contains("resources/Languages/fr.json")) << "the line names the file";
        }
    }
}

TEST_F(LanguageLoading, MembersThatAreNotStringsAreLeftOut) {
    StartInEnglish();
    // "Red" is left out on purpose and "Coins" is a number, which gives one id missing from French
    // and one that must be dropped.
    WriteLanguageFile("fr", R"({"Play": "Jouer", "Coins": 3})");
    TestSupport::LogGuard log;
    log.Expect("resources/Languages/fr.json: /Coins: expected a string, found number");
    log.Expect("\"Red\" has no \"fr\" translation");

    MultiLanguageManager::SetCurrentLanguage("fr");

    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Jouer");
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Red"), std::optional<std::string>("Red"))
        << "French lays over English, never over the table it replaces";
    EXPECT_EQ(MultiLanguageManager::TryGetTranslateString("Coins"), std::nullopt);
    // "Play" comes from French and "Red" from English underneath. "Coins" is in neither, because
    // its number was rejected, so 2 entries remain.
    EXPECT_EQ(MultiLanguageManager::Dictionary().size(), 2u);
    EXPECT_EQ(languageChanges, 1);
}

TEST_F(LanguageLoading, MissingFileFallsBackToEnglish) {
    StartInEnglish();
    // Starting from German makes the return to English a real change: the text goes from "Spielen"
    // back to "Play" and the event has a reason to fire.
    MultiLanguageManager::SetCurrentLanguage("de");
    languageChanges = 0;
    TestSupport::LogGuard log;
    log.Expect("Missing language file \"resources/Languages/it.json\"");

    // "it" is not in the list either. The list does not limit what may be set; the missing file is
    // what leads to English.
    MultiLanguageManager::SetCurrentLanguage("it");

    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "en");
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Play");
    EXPECT_EQ(prefs.GetString("Language"), "en");
    // One event for the whole switch: the failed attempt with "it" announces nothing, and only the
    // English table that follows does.
    EXPECT_EQ(languageChanges, 1);
}

TEST_F(LanguageLoading, MissingEnglishFileStopsAfterTheEnglishAttempt) {
    struct Case {
        std::string name;
        std::string list;
        std::string deviceLanguage;
        std::string expectedCode;
    };
    // This test writes no language files, so each attempt fails. In the second case "de" is tried
    // first, then English, and the code ends as "en". In the third the list has no English entry,
    // so the code ends as "de" although English was stored as the preference.
    const std::vector<Case> cases = {
        {"only English is listed", R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"})", "en", "en"},
        {"the device language is missing too",
         R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"}, {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"})", "de", "en"},
        {"no English entry and the device language is missing",
         R"({"Languages": [15], "LanguageCode": "de", "LanguageString": "de"})", "de", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiLanguageManager::Reset();
        prefs.DeleteAll();
        languageChanges = 0;
        CountLanguageChanges();
        WriteLanguageList(c.list);
        Engine::Application::SetSystemLanguage(c.deviceLanguage);

        TestSupport::LogGuard log;
        log.Expect("Missing language file");
        // The retry happens once. If a missing English file led to another fallback, the loading
        // would go round without end.
        log.Expect("after falling back to English; keeping the current texts");
        MultiLanguageManager::DetectLanguage();

        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), c.expectedCode);
        // Nothing was installed after the reset, so the texts that are kept are an empty table.
        EXPECT_TRUE(MultiLanguageManager::Dictionary().empty());
        EXPECT_EQ(languageChanges, 0);
        // Detection normally writes no preference; this value comes from the fallback that follows
        // a missing file.
        EXPECT_EQ(prefs.GetString("Language"), "en") << "the fallback stored English";
    }
}

TEST_F(LanguageLoading, MissingEnglishFileKeepsTheTableInUse) {
    StartInEnglish();
    MultiLanguageManager::SetCurrentLanguage("de");
    // Removed only after the start, which needs the English file to install its table.
    content.Remove("resources/Languages/en.json");
    languageChanges = 0;
    TestSupport::LogGuard log;
    log.Expect("Missing language file \"resources/Languages/it.json\"");
    log.Expect("Missing language file \"resources/Languages/en.json\"");
    log.Expect("keeping the current texts");

    MultiLanguageManager::SetCurrentLanguage("it");

    // Both attempts fail before anything is replaced, so the table from before the switch stays in
    // use and no event is sent.
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Spielen") << "the German table stays";
    EXPECT_EQ(languageChanges, 0);
}

TEST_F(LanguageLoading, CodesThatWouldLeaveTheContentFolderAreRefused) {
    // Planted where "Languages/../../x" would lead: the content root itself.
    content.Write("x.json", R"({"Play": "planted"})");
    // Where "../x" and "de/../../x" would lead, one folder above the language files. Both planted
    // files translate "Play" to "planted", so reading either of them would show in the lookup.
    content.Write("resources/x.json", R"({"Play": "planted"})");
    // Steps upwards, an absolute path and backslashes are covered, and the last two codes contain
    // no path at all: a line break or a space is enough for a refusal.
    const std::vector<std::string> codes = {"../../x", "../x", "de/../../x", "/x", "..", "de\\..\\..\\x",
                                            "de\n", "de x"};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        MultiLanguageManager::Reset();
        languageChanges = 0;
        prefs.DeleteAll();
        StartInEnglish();
        // German comes first so that ending in English is a change, with exactly one event to
        // count.
        MultiLanguageManager::SetCurrentLanguage("de");
        languageChanges = 0;

        TestSupport::LogGuard log;
        log.Expect("Refused language code");
        MultiLanguageManager::SetCurrentLanguage(code);

        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Play"), "Play") << "English, never the planted file";
        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "en");
        // The refused code must not be stored, or the next start would meet it again as the
        // preference.
        EXPECT_EQ(prefs.GetString("Language"), "en");
        EXPECT_EQ(languageChanges, 1);
    }
}

TEST_F(LanguageLoading, StoredCodeThatWouldLeaveTheContentFolderIsNotChosen) {
    StartInEnglish();
    // Forgets the installed English but keeps the list and the files on disk, so the detection
    // below has both to choose from.
    MultiLanguageManager::Reset();
    // No entry of the list carries this code, so it is passed over like any unlisted one and the
    // device language decides. No log line is expected for it.
    prefs.SetString("Language", "../../x");
    Engine::Application::SetSystemLanguage("de");
    TestSupport::LogGuard log;

    MultiLanguageManager::DetectLanguage();

    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "de");
}

TEST_F(LanguageLoading, UnusableListEntriesAreLeftOut) {
    // Each of the first five entries has one defect. The first three have no usable code and are
    // dropped; the next two have a good code and stay, with the bad member replaced.
    WriteLanguageList(R"({"Languages": [15], "LanguageCode": "../de", "LanguageString": "../de"},
                         {"Languages": [15]},
                         "de",
                         {"Languages": "German", "LanguageCode": "fr", "LanguageString": "fr"},
                         {"Languages": [15], "LanguageCode": "de", "LanguageString": 7},
                         {"Languages": [10], "LanguageCode": "en", "LanguageString": "en"})");
    TestSupport::LogGuard log;
    log.Expect("resources/Languages.json: /LanguageList/0/LanguageCode: \"../de\" cannot name a language file");
    log.Expect("resources/Languages.json: /LanguageList/1/LanguageCode: missing");
    log.Expect("resources/Languages.json: /LanguageList/2: expected an object");
    log.Expect("resources/Languages.json: /LanguageList/3/Languages: expected an array");
    log.Expect("resources/Languages.json: /LanguageList/4/LanguageString:");

    const MultiLanguage::Languages languages = MultiLanguage::Languages::Load();

    // Six entries less the three without a usable code leave "fr", "de" and "en", in the order of
    // the file.
    ASSERT_EQ(languages.LanguageList.size(), 3u);
    EXPECT_EQ(languages.LanguageList[0].LanguageCode, "fr");
    // With no numbers left, the entry can still be chosen by its code, but no device language
    // leads to it.
    EXPECT_TRUE(languages.LanguageList[0].Languages.empty());
    EXPECT_EQ(languages.LanguageList[1].LanguageCode, "de");
    EXPECT_EQ(languages.LanguageList[1].LanguageString, "de") << "a bad name falls back to the code";
    // The first two entries also list 15, the number for German. As they were dropped, the search
    // reaches the proper "de" entry instead of "../de".
    EXPECT_EQ(MultiLanguageManager::GetLanguageBySystemLanguage(MultiLanguage::SystemLanguage::German, languages),
              "de");
}

}  // namespace
}  // namespace LocalizationTest
