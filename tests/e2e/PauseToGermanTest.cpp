// A language chosen from inside a level, end to end: the program runs headless at a desktop
// window's size, pauses LP1_level-1 with the back key, goes through the pause panel's settings to
// the language list, chooses Deutsch, returns to play and solves the level. Every text on screen
// then shows its German translation, the settings and the pause panel included while they were up.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class PauseToGerman : public ::testing::Test {
protected:
    json Dump(const std::string& file) const {
        std::ifstream in(folder / file);
        return json::parse(in, nullptr, false);
    }
    static json LanguageFile(const std::string& code) {
        const char* content = std::getenv("PATHWELL_CONTENT");
        std::ifstream in(fs::path(content ? content : "content") / "resources/Languages" / (code + ".json"));
        return json::parse(in, nullptr, false);
    }
    // Checks every shown text with a translation id against `table`; returns how many it checked
    // whose path starts with `under` (all of them for an empty prefix).
    static int ExpectTranslated(const json& dump, const json& table, const std::string& under) {
        int checked = 0;
        for (const json& object : dump["objects"]) {
            const json& components = object["components"];
            if (!object["active"].get<bool>() || !components.contains("MultiLanguageText") || !components.contains("Text")) continue;
            const std::string id = components["MultiLanguageText"]["TranslateId"];
            if (id.empty() || !table.contains(id)) continue;
            EXPECT_EQ(components["Text"]["text"], table[id]) << object["path"];
            if (object["path"].get<std::string>().starts_with(under)) ++checked;
        }
        return checked;
    }

    TestSupport::TempFolder temp;
    const fs::path& folder = temp.Path();
};

TEST_F(PauseToGerman, ChoosingDeutschInALevelTranslatesEveryTextAtOnceAndPlayGoesOn) {
    ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--size", "540x960", "--lang", "en", "--scene", "LP1_level-1",
                                                        "--data-dir", (folder / "data").string(), "--script",
                                                        std::string(PATHWELL_E2E_SCRIPTS) + "/pause_to_german.txt"},
                                      folder)
                  .exitCode,
              0)
        << std::ifstream(folder / "output.txt").rdbuf();
    const json german = LanguageFile("de");
    ASSERT_TRUE(german.is_object());

    const json settings = Dump("settings.json");
    EXPECT_EQ(settings["screenState"], "Settings") << "the language list went back to the settings";
    EXPECT_EQ(settings["timeScale"], 0.0) << "the level stays paused beneath";
    EXPECT_GE(ExpectTranslated(settings, german, "Canvas/SettingsPanel"), 3);

    const json paused = Dump("paused.json");
    EXPECT_EQ(paused["screenState"], "Pause");
    EXPECT_GE(ExpectTranslated(paused, german, "Canvas/PausePanel"), 5) << "title and the four buttons";

    const json solved = Dump("solved.json");
    EXPECT_EQ(solved["scene"], "LP1_level-1");
    EXPECT_EQ(solved["screenState"], "GamePlay");
    EXPECT_EQ(solved["timeScale"], 1.0);
    EXPECT_EQ(solved["preferences"]["Language"], "de");
    EXPECT_EQ(solved["preferences"]["LP1_level-1stars"], 3) << "the level was played to its end";
    EXPECT_GE(ExpectTranslated(solved, german, "Canvas/LevelCompletedDialog"), 1) << "the result dialog came up in German";
    EXPECT_GE(ExpectTranslated(solved, german, ""), 4);
}

}  // namespace
