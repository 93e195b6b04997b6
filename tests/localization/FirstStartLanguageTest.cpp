// The real game at first start with the device's language file damaged: the home screen's
// labels show English instead of staying blank.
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

#include <cstdlib>
#include <filesystem>

namespace LocalizationTest {
namespace {

// A copy of the shipped content in a temporary root, so one file can be damaged.
class CopiedContent : public TestSupport::TempContent {
public:
    CopiedContent() {
        const char* shipped = std::getenv("PATHWELL_CONTENT");
        EXPECT_NE(shipped, nullptr) << "the tests run with PATHWELL_CONTENT set";
        if (shipped) {
            std::filesystem::copy(shipped, Root(),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        Engine::Resources::ClearCache();
    }
};

TEST(FirstStartLanguage, ADamagedLanguageFileShowsTheHomeScreenInEnglish) {
    struct Case {
        const char* name;
        const char* german;
        const char* line;
    };
    const Case cases[] = {
        {"empty file", "", "empty file"},
        {"cut short", R"({"Standard mode": "Standardmodus", )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiLanguage::MultiLanguageManager::Reset();
        TestSupport::GameHarness game;
        CopiedContent content;
        content.Write("resources/Languages/de.json", c.german);
        Engine::Application::SetSystemLanguage("de");
        TestSupport::LogGuard log;
        log.Expect(c.line);
        log.Expect("Showing English until \"de\" has a usable language file");
        log.Allow("Language not found");
        log.Allow("rewardsCount");

        ASSERT_TRUE(game.Load("Startup"));
        ASSERT_TRUE(game.FramesUntil([] { return Engine::SceneManager::ActiveSceneName() == "HomeScene"; }, 10));
        game.Frames(2);

        int labels = 0;
        for (auto* label : game.World().FindObjectsOfType<MultiLanguage::MultiLanguageText>()) {
            if (label->TranslateId().empty()) continue;
            ++labels;
            EXPECT_FALSE(label->Text().empty()) << label->TranslateId() << " is blank";
        }
        EXPECT_GT(labels, 3) << "the home screen's labels were found";
        const MultiLanguage::LanguageFile english = MultiLanguage::LanguageFile::Read("en");
        EXPECT_EQ(game.World().Find("StandardMode")->GetComponentInChildren<MultiLanguage::MultiLanguageText>(true)->Text(),
                  english.entries.at("Standard mode"))
            << "the English text";
        MultiLanguage::MultiLanguageManager::Reset();
    }
}

}  // namespace
}  // namespace LocalizationTest
