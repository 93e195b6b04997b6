// Choosing the language at start-up: the stored preference, else the device language through
// the list's system-language numbers, else English; detection itself never writes the
// preference.
#include "ManagerFixture.h"

#include "localization/SystemLanguage.h"

#include "platform/core/World.h"
#include "support/LogGuard.h"

#include <optional>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::MultiLanguageManager;
using MultiLanguage::SystemLanguage;

// en, de, fr and ru, each listing its own system language.
const std::string STANDARD_LIST = R"(
    {"Languages": [10], "LanguageCode": "en", "LanguageString": "English"},
    {"Languages": [15], "LanguageCode": "de", "LanguageString": "Deutsch"},
    {"Languages": [14], "LanguageCode": "fr", "LanguageString": "Français"},
    {"Languages": [30], "LanguageCode": "ru", "LanguageString": "Русский"})";

// Describes one start-up situation and the outcome it must have. The table test rebuilds the list,
// the files, the preference and the device language from such a row, runs the detection once, and
// then checks the chosen code, the installed texts and the preference. The other tests check that
// creating the manager component is enough to start the detection, and how device codes map to
// system languages. Since the manager keeps static state, it has to be reset before each row.
struct DetectionCase {
    std::string name;
    std::string list;                   // inside of LanguageList
    std::vector<std::string> files;     // codes that get a language file
    // No value means that the key does not exist, while an empty string is a stored but empty
    // code. Both lead to the device language, but afterwards the first must still be absent and
    // the second still be there.
    std::optional<std::string> stored;  // preference "Language" before detection
    std::string deviceLanguage;         // what the device reports
    std::string expected;
    std::string expectedLog;            // a line that must be written; empty: none at all
};

class LanguageDetection : public ManagerFixture {};

TEST_F(LanguageDetection, ChoosesStoredThenDeviceThenEnglish) {
    const std::vector<std::string> all = {"en", "de", "fr", "ru"};
    // Traced for the stored code "it": no entry carries it, so the device language decides. With
    // "fr" the entry listing 14 matches and gives "fr"; with "ja" nothing matches and the English
    // entry is taken. In the "pt-BR" case the region is ignored, two entries list 28, and "pt"
    // wins because it comes before "es".
    const std::vector<DetectionCase> cases = {
        {"stored code wins over the device language", STANDARD_LIST, all, "fr", "de", "fr", ""},
        {"fresh install, device language listed", STANDARD_LIST, all, std::nullopt, "de", "de", ""},
        {"device language with a region", STANDARD_LIST, all, std::nullopt, "ru-RU", "ru", ""},
        {"fresh install, device language nobody lists", STANDARD_LIST, all, std::nullopt, "ja", "en", ""},
        {"stored code no longer in the list", STANDARD_LIST, all, "it", "fr", "fr", ""},
        {"stored code and device language both unlisted", STANDARD_LIST, all, "it", "ja", "en", ""},
        {"stored empty code counts as none", STANDARD_LIST, all, "", "de", "de", ""},
        {"stored code compares exactly", STANDARD_LIST, all, "DE", "fr", "fr", ""},
        {"two entries list the device language: the earlier wins",
         R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"},
            {"Languages": [28], "LanguageCode": "pt", "LanguageString": "pt"},
            {"Languages": [28, 34], "LanguageCode": "es", "LanguageString": "es"})",
         {"en", "pt", "es"}, std::nullopt, "pt-BR", "pt", ""},
        {"one entry listing several device languages",
         R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"}, {"Languages": [30, 38], "LanguageCode": "ru", "LanguageString": "ru"})",
         {"en", "ru"}, std::nullopt, "uk", "ru", ""},
        {"no entry lists the device language nor English",
         R"({"Languages": [15], "LanguageCode": "de", "LanguageString": "de"})", {"en", "de"}, std::nullopt, "ja", "en",
         "No entry of the language list lists English"},
        {"the list is missing", "", {"en"}, std::nullopt, "de", "en", "No entry of the language list lists English"},
    };
    for (const DetectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the language and table that the previous case left in the static manager, so that
        // each case begins like a newly started game.
        MultiLanguageManager::Reset();
        prefs.DeleteAll();
        // The content folder is shared by all cases. Without the removal, the case with no list
        // would find the list of the case before it.
        content.Remove("resources/Languages.json");
        if (!c.list.empty()) WriteLanguageList(c.list);
        // Each file translates "Hello" to its own code, so a single lookup tells which file was
        // installed.
        for (const std::string& code : c.files) WriteLanguageFile(code, R"({"Hello": ")" + code + R"("})");
        if (c.stored) prefs.SetString("Language", *c.stored);
        Engine::Application::SetSystemLanguage(c.deviceLanguage);

        // Created after the preparation, so that it covers only what the detection logs.
        TestSupport::LogGuard log;
        if (!c.expectedLog.empty()) log.Expect(c.expectedLog);
        log.Allow("Missing content file");  // the case without a list
        MultiLanguageManager::DetectLanguage();

        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), c.expected);
        EXPECT_EQ(MultiLanguageManager::GetTranslateString("Hello"), c.expected) << "the chosen file is installed";
        if (c.stored) {
            EXPECT_EQ(prefs.GetString("Language", "<none>"), *c.stored) << "detection leaves the preference alone";
        } else {
            EXPECT_FALSE(prefs.HasKey("Language")) << "detection writes no preference";
        }
    }
}

TEST_F(LanguageDetection, CreatingTheComponentDetects) {
    WriteLanguageList(STANDARD_LIST);
    for (const char* code : {"en", "de"}) WriteLanguageFile(code, std::string(R"({"Hello": ")") + code + R"("})");
    Engine::Application::SetSystemLanguage("de");
    // Subscribed before the component exists, so that the change made by its creation is counted.
    CountLanguageChanges();
    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "en") << "before detection";
    // The code already reads "en" at this point although no table is installed. The reported code
    // alone does not prove that texts are available.
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Hello"), "") << "before detection every lookup fails";

    Engine::World world;
    // No frame is run afterwards, so the detection has to happen while the component is being
    // added.
    world.CreateObject("Language Manager").AddComponent<MultiLanguageManager>();

    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "de");
    EXPECT_EQ(MultiLanguageManager::GetTranslateString("Hello"), "de");
    EXPECT_EQ(languageChanges, 1);
}

// Device codes are read more loosely than stored ones: case does not matter, and a region after
// "-" or "_" is ignored. So "DE" is German here, whereas a stored "DE" matches no entry of the
// list.
TEST(SystemLanguageFromCode, MapsTheShippedLanguages) {
    struct Case {
        const char* code;
        SystemLanguage expected;
    };
    // The last entries mark the limits: "english" is not cut down to "en", and an empty or
    // unlisted code gives Unknown instead of a guess.
    const Case cases[] = {
        {"en", SystemLanguage::English},    {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},
        {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
        {"nl", SystemLanguage::Dutch},      {"pl", SystemLanguage::Polish},     {"tr", SystemLanguage::Turkish},
        {"ru", SystemLanguage::Russian},    {"uk", SystemLanguage::Ukrainian},  {"pt-BR", SystemLanguage::Portuguese},
        {"en_GB", SystemLanguage::English}, {"DE", SystemLanguage::German},     {"ja", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},      {"english", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiLanguage::SystemLanguageFromCode(c.code), c.expected) << c.code;
}

}  // namespace
}  // namespace LocalizationTest
