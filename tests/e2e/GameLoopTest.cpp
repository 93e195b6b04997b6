// The game loop end to end: the pathwell program run headless from its start-up scene with a
// script that plays as a player would (a mode, a pack, a level solved, the next level, paused and
// left for home, the grids again, the back key all the way home), in both modes and in several
// languages; the dumps it writes are checked, and it leaves a screenshot of every screen on the way.
#include "platform/render/ImageFile.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One loop to play: the script, the language the device reports, and what the dumps must show.
struct LoopCase {
    const char* name;
    const char* script;
    const char* lang;
    const char* mode;  // "LP" or "RP"
    int possibleStars;
};

class GameLoop : public ::testing::TestWithParam<LoopCase> {
protected:
    // Runs the program in `folder` with `arguments` (no shell); its output goes to output.txt.
    int Run(const std::vector<std::string>& arguments) const {
        return TestSupport::RunProgram(PATHWELL_BINARY, arguments, folder).exitCode;
    }
    json Dump(const std::string& file) const {
        std::ifstream in(folder / file);
        return json::parse(in, nullptr, false);
    }
    // The components of the object at `path` in a dump, or null.
    static json Object(const json& dump, const std::string& path) {
        for (const json& object : dump["objects"]) {
            if (object["path"] == path) return object;
        }
        return nullptr;
    }
    static std::string TextOf(const json& dump, const std::string& path) {
        const json object = Object(dump, path);
        return object.is_null() ? "(no " + path + ")" : object["components"]["Text"]["text"].get<std::string>();
    }
    // The translation of `id` in the shipped language file of `lang`.
    static std::string Translation(const std::string& lang, const std::string& id) {
        const char* content = std::getenv("PATHWELL_CONTENT");
        std::ifstream in(fs::path(content ? content : "content") / "resources/Languages" / (lang + ".json"));
        const json table = json::parse(in, nullptr, false);
        return table.is_object() && table.contains(id) ? table[id].get<std::string>() : "(no translation of " + id + ")";
    }

    TestSupport::TempFolder temp;
    const fs::path& folder = temp.Path();
};

TEST_P(GameLoop, SolvesALevelGoesOnAndComesBackHomeWithTheNewStars) {
    const LoopCase& c = GetParam();
    ASSERT_EQ(Run({"--headless", "--lang", c.lang, "--data-dir", (folder / "data").string(), "--script",
                   std::string(PATHWELL_E2E_SCRIPTS) + "/" + c.script}),
              0)
        << std::ifstream(folder / "output.txt").rdbuf();
    const std::string mode = c.mode;
    const std::string total = "3/" + std::to_string(c.possibleStars);

    const json solved = Dump("solved.json");
    EXPECT_EQ(solved["scene"], mode + "1_level-1");
    EXPECT_EQ(solved["preferences"][mode + "1_level-1stars"], 3);
    EXPECT_EQ(solved["preferences"][mode + "1_level-2"], 1);

    EXPECT_EQ(Dump("next.json")["scene"], mode + "1_level-2");

    const json levels = Dump("levels.json");
    EXPECT_EQ(levels["scene"], "SelectLevel");
    EXPECT_EQ(TextOf(levels, "Canvas/Header/StarsRow/CollectedStars"), total);
    EXPECT_EQ(TextOf(levels, "Canvas/Header/PackTitle"), Translation(c.lang, "Easy"));
    for (const char* star : {"Star1", "Star2", "Star3"}) {
        const json image = Object(levels, std::string("Canvas/LevelList/Buttons-Panel/Level1/LevelUnlocked/") + star);
        ASSERT_FALSE(image.is_null()) << star;
        EXPECT_EQ(image["components"]["Image"]["sprite"], "art/star.svg") << star;
    }
    EXPECT_EQ(Object(levels, "Canvas/LevelList/Buttons-Panel/Level2/LevelUnlocked")["activeSelf"], true);
    EXPECT_EQ(Object(levels, "Canvas/LevelList/Buttons-Panel/Level3/LockImage")["activeSelf"], true);

    const json packs = Dump("packs.json");
    EXPECT_EQ(packs["scene"], "SelectPackScene");
    EXPECT_EQ(TextOf(packs, "Canvas/PackList/ButtonsPanel/Pack1/Unlocked/StarsCollectedText"), total);
    EXPECT_EQ(TextOf(packs, "Canvas/Title"), Translation(c.lang, mode == "RP" ? "Rotation mode packs" : "Standard mode packs"))
        << "the pack grid names its mode";

    const json home = Dump("home.json");
    EXPECT_EQ(home["scene"], "HomeScene");
    EXPECT_EQ(TextOf(home, "Canvas/HomePanel/StartButtons/StandardMode/Label"), Translation(c.lang, "Standard mode"));
    EXPECT_EQ(TextOf(home, "Canvas/HomePanel/StartButtons/RotationMode/Hint"), Translation(c.lang, "Rotation mode hint"));

    for (const char* shot : {"home.png", "packs.png", "levels.png", "level.png", "solved.png", "levels_after.png"}) {
        const auto image = Engine::ImageFile::Load(folder / shot);
        ASSERT_TRUE(image.has_value()) << shot;
        EXPECT_EQ(image->width, 1080) << shot;
        EXPECT_EQ(image->height, 1920) << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GameLoop,
                         ::testing::Values(LoopCase{"standard", "game_loop_standard.txt", "en", "LP", 120},
                                           LoopCase{"rotation", "game_loop_rotation.txt", "en", "RP", 60},
                                           LoopCase{"russian", "game_loop_standard.txt", "ru", "LP", 120},
                                           LoopCase{"turkish", "game_loop_standard.txt", "tr", "LP", 120}),
                         [](const ::testing::TestParamInfo<LoopCase>& loop) { return std::string(loop.param.name); });

}  // namespace
