// Checks over the shipped language list and files: every listed language loads cleanly and is
// chosen by its own device language, every file holds exactly the ids of the English file (the
// master list) with the same placeholders, and every id the content or the code asks for exists.
#include "ShippedContent.h"

#include "localization/LanguageFile.h"
#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"

#include "platform/text/Regex.h"

#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::LanguageFile;
using MultiLanguage::Languages;
using MultiLanguage::MultiLanguageManager;
using MultiLanguage::TranslationTable;

// Members of scene and data files whose string value is a translation id.
const std::set<std::string> ID_FIELDS = {"TranslateId", "translateId", "_translateId", "LevelGroupName"};

// Ids that code asks for by name rather than through content.
const std::vector<std::string> IDS_ASKED_BY_CODE = {
    "Red", "Blue", "Purple", "Yellow", "Orange", "Brown", "Green",  // colour words of rich text
    "You on place",
    "The leaderboard could not be loaded",
    "To use this feature, your account must be connected to ${Google Play}.",
    "Connect the app to ${Google Play} to participate in the player rating and to be able to continue the game on "
    "any device associated with your account.",
    "My recommendations for improving the game",
    "None", "Amazing", "Good", "Welldone",  // compliments
    "Unbelivable!",                         // end-game caption
    "Message 0", "Message 1", "Message 2", "Message 3", "Message 4",
};

// Tested for membership only, so order is free and further languages may be listed. The exact
// count is held by the shipped asset test in ScreenAndLanguagesTest.cpp.
const std::vector<std::string> REQUIRED_LANGUAGES = {"en", "de", "fr", "es", "it", "pt",
                                                     "nl", "pl", "tr", "ru", "uk"};

// Markup a translation must carry over unchanged: "${...}" tokens, link tags and icon tokens.
std::multiset<std::string> Markup(const std::string& text) {
    // Static, so the pattern is compiled once for all texts. In "Link ${Google Play} [coin]" it
    // finds "${Google Play}" and "[coin]". A link tag is taken with its whole href, so a changed
    // target counts as changed markup.
    static const Engine::Regex pattern(R"(\$\{[^}]*\}|<a href=[^>]*>|</a>|\[[A-Za-z0-9_-]+\])");
    // A multiset forgets the order but keeps the count: a translation may move a token within the
    // sentence, yet a token used twice in English must appear twice.
    std::multiset<std::string> found;
    for (const Engine::RegexMatch& match : pattern.Matches(text)) found.emplace(match.Group(text, 0));
    return found;
}

std::string Join(const std::set<std::string>& items) {
    // Each id goes on its own quoted line, in the set's sorted order. An empty set gives an empty
    // string.
    std::string joined;
    for (const std::string& item : items) joined += "\n  \"" + item + "\"";
    return joined;
}

// Every string value of an id field anywhere in `value`.
void CollectIds(const nlohmann::json& value, std::set<std::string>& ids) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // An empty string means no id is set and is passed over, as is an id field holding
            // something other than a string.
            if (ID_FIELDS.count(key) && member.is_string() && !member.get<std::string>().empty()) {
                ids.insert(member.get<std::string>());
            }
            // The search goes down into every member, id field or not. A plain value is neither
            // object nor array, so the recursion ends there.
            CollectIds(member, ids);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CollectIds(item, ids);
    }
}

class ShippedLanguages : public ::testing::Test {
protected:
    ShippedLanguages() {
        // The members are built before this body runs, so the shipped root and the log guard are
        // in place when the files are read. The status is checked with EXPECT because googletest's
        // ASSERT macros cannot be used in a constructor.
        languages = Languages::Load();
        LanguageFile english = LanguageFile::Read(MultiLanguageManager::ENGLISH_CODE);
        EXPECT_EQ(english.status, LanguageFile::Status::Loaded);
        master = std::move(english.entries);
    }

    // Declaration order matters: the root is set before the guard exists, and since members are
    // destroyed in reverse, the guard ends before the previous root comes back.
    ShippedContent shipped;
    TestSupport::LogGuard log;
    Languages languages;
    TranslationTable master;  // the English file: the list of every id
};

TEST_F(ShippedLanguages, ListHoldsTheShippedLanguagesEachChosenByItsDevice) {
    std::set<std::string> codes;
    for (const MultiLanguage::Language& language : languages.LanguageList) {
        // insert reports false in `second` when the code was already in the set, which is how a
        // repeated language shows up.
        EXPECT_TRUE(codes.insert(language.LanguageCode).second) << "listed twice: " << language.LanguageCode;
        EXPECT_FALSE(language.LanguageString.empty()) << language.LanguageCode;
        // A round trip from code to system language and back through the list. Two listed codes
        // that mapped to the same system language could not both pass.
        EXPECT_EQ(MultiLanguageManager::GetLanguageBySystemLanguage(
                      MultiLanguage::SystemLanguageFromCode(language.LanguageCode), languages),
                  language.LanguageCode)
            << "a device set to " << language.LanguageCode << " starts in it";
    }
    for (const std::string& code : REQUIRED_LANGUAGES) EXPECT_TRUE(codes.count(code)) << "not listed: " << code;
    // English is also asked for by its enum value, so this check does not depend on the conversion
    // from a code.
    EXPECT_EQ(MultiLanguageManager::GetLanguageBySystemLanguage(MultiLanguage::SystemLanguage::English, languages),
              "en");
}

TEST_F(ShippedLanguages, EveryFileHoldsExactlyTheEnglishIds) {
    // With an empty master list no id could ever be missing, so the test stops here instead of
    // passing the first loop without a comparison.
    ASSERT_FALSE(master.empty());
    for (const MultiLanguage::Language& language : languages.LanguageList) {
        SCOPED_TRACE(language.LanguageCode);
        const LanguageFile file = LanguageFile::Read(language.LanguageCode);
        // Stops the whole test at a file that did not load, since every id would otherwise be
        // reported as missing from it.
        ASSERT_EQ(file.status, LanguageFile::Status::Loaded);
        // Ids are gathered first and reported together, so one failure shows the full list for a
        // language.
        std::set<std::string> missing;
        std::set<std::string> extra;
        for (const auto& [id, english] : master) {
            const auto it = file.entries.find(id);
            if (it == file.entries.end()) {
                missing.insert(id);
                // Without a translation there is no text whose markup could be compared.
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << "empty translation of \"" << id << "\"";
            // English is compared with itself when its turn comes, so there only the check for
            // empty text can fail.
            EXPECT_EQ(Markup(it->second), Markup(english)) << "placeholders of \"" << id << "\": " << it->second;
        }
        // The loop above walks the master list and cannot see ids that exist only in this file,
        // hence a second pass the other way round.
        for (const auto& [id, text] : file.entries) {
            if (!master.count(id)) extra.insert(id);
        }
        EXPECT_TRUE(missing.empty()) << "missing ids:" << Join(missing);
        EXPECT_TRUE(extra.empty()) << "ids the English file lacks:" << Join(extra);
    }
}

TEST_F(ShippedLanguages, EveryIdTheContentUsesExists) {
    std::set<std::string> used;
    for (const char* folder : {"scenes", "resources"}) {
        const std::filesystem::path root = shipped.Root() / folder;
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // skipped.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Only files directly inside a folder of that name are skipped.
            // resources/Languages.json lies in "resources" and is still searched.
            if (entry.path().parent_path().filename() == "Languages") continue;  // the language files themselves
            std::ifstream in(entry.path());
            // The last argument turns exceptions off: broken JSON gives a discarded value, which
            // is reported below and yields no ids, and the walk goes on to the next file.
            const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
            EXPECT_FALSE(document.is_discarded()) << entry.path() << " is not valid JSON";
            CollectIds(document, used);
        }
    }
    std::set<std::string> unknown;
    for (const std::string& id : used) {
        if (!master.count(id)) unknown.insert(id);
    }
    EXPECT_TRUE(unknown.empty()) << "ids used by content but not in the English file:" << Join(unknown);
}

TEST_F(ShippedLanguages, EveryIdTheCodeAsksForExists) {
    std::set<std::string> unknown;
    // The list is kept by hand, so an id newly asked for in code is covered only once it is added
    // there.
    for (const std::string& id : IDS_ASKED_BY_CODE) {
        if (!master.count(id)) unknown.insert(id);
    }
    EXPECT_TRUE(unknown.empty()) << "ids asked for by code but not in the English file:" << Join(unknown);
}

}  // namespace
}  // namespace LocalizationTest
