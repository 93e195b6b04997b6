// The real game at first start with the device's language file damaged, nested too deep, holding
// a number out of range or too large: the home screen's labels show English instead of staying
// blank, and the game does not stop.
#include "support/TempContent.h"

#include "localization/LanguageFile.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LocalizationTest {
namespace {

// Starts the game once per damaged German file and looks at the labels it ends up with. Each case
// clears the translation state, puts its own text in the place of the German file in a copy of the
// shipped content, and names the log lines that must appear. The Startup scene then has to lead to
// the home scene by itself, so the language is chosen and loaded on the same path as on a device.
TEST(FirstStartLanguage, ADamagedLanguageFileShowsTheHomeScreenInEnglish) {
    struct Case {
        const char* name;
        std::string german;
        std::vector<std::string> lines;
    };
    const std::string showingEnglish = "Showing English until \"de\" has a usable language file";
    // One byte over the limit: 4194304 + 1 = 4194305 spaces, the number that the last case expects
    // in its log line.
    const std::string tooLarge(Engine::MAX_CONTENT_FILE_BYTES + 1, ' ');
    const Case cases[] = {
        {"empty file", "", {"empty file", showingEnglish}},
        {"cut short", R"({"Standard mode": "Standardmodus", )", {"not valid JSON", showingEnglish}},
        {"a number beyond a double", R"({"Standard mode": "Standardmodus", "Coins": 1e400})",
         {"resources/Languages/de.json: not valid JSON (a number beyond the range of a double)", showingEnglish}},
        {"nested 100,000 deep", "{\"Standard mode\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         {"resources/Languages/de.json: not valid JSON (nested deeper than 128 levels)", showingEnglish}},
        {"larger than a content file may be", tooLarge,
         {"resources/Languages/de.json: is 4194305 bytes, more than the 4194304 allowed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is used through static calls, so its state would outlive the game of the
        // case before. Clearing it first makes each start load its language anew.
        MultiLanguage::MultiLanguageManager::Reset();
        TestSupport::GameHarness game;
        TestSupport::TempContent content;
        content.CopyShippedContent();
        // Comes after the copy, so that the damaged text takes the place of the shipped German
        // file.
        content.Write("resources/Languages/de.json", c.german);
        Engine::Application::SetSystemLanguage("de");
        TestSupport::LogGuard log;
        // The lines are registered before the game loads, because the language file is read during
        // the start.
        for (const std::string& line : c.lines) log.Expect(line);
        log.Allow("Language not found");
        log.Allow("rewardsCount");

        ASSERT_TRUE(game.Load("Startup"));
        // The limit of 10 turns a start that never reaches the home screen into a failure instead
        // of an endless wait.
        ASSERT_TRUE(game.FramesUntil([] { return Engine::SceneManager::ActiveSceneName() == "HomeScene"; }, 10));
        game.Frames(2);

        int labels = 0;
        for (auto* label : game.World().FindObjectsOfType<MultiLanguage::MultiLanguageText>()) {
            // A label without an id has nothing to look up, so it may be blank and is not counted.
            if (label->TranslateId().empty()) continue;
            ++labels;
            EXPECT_FALSE(label->Text().empty()) << label->TranslateId() << " is blank";
        }
        // Without this the loop above would also pass on a screen where it found no labels at all.
        EXPECT_GT(labels, 3) << "the home screen's labels were found";
        // The expected text comes from the English file itself, so rewording it does not break the
        // test. Two of the damaged files hold "Standardmodus" under the same id, so using the
        // readable part of a broken file would show up here.
        const MultiLanguage::LanguageFile english = MultiLanguage::LanguageFile::Read("en");
        EXPECT_EQ(game.World().Find("StandardMode")->GetComponentInChildren<MultiLanguage::MultiLanguageText>(true)->Text(),
                  english.entries.at("Standard mode"))
            << "the English text";
        MultiLanguage::MultiLanguageManager::Reset();
    }
}

}  // namespace
}  // namespace LocalizationTest
