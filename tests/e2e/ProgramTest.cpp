// Runs the real pathwell program headless, as CI and bug reports do, and checks what it writes:
// exit codes, screenshots and state dumps.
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

class Program : public ::testing::Test {
protected:
    // Runs the program in the test's folder with its own data folder (no shell between).
    TestSupport::ProgramResult Pathwell(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--data-dir", (folder / "data").string()});
        return TestSupport::RunProgram(PATHWELL_BINARY, arguments, folder);
    }
    nlohmann::json ReadJson(const std::string& file) const {
        std::ifstream in(folder / file);
        return nlohmann::json::parse(in);
    }
    static std::string Script(const std::string& name) { return std::string(PATHWELL_E2E_SCRIPTS) + "/" + name; }

    TestSupport::TempFolder temp;
    const fs::path& folder = temp.Path();
};

TEST_F(Program, HelpVersionAndBadOptions) {
    EXPECT_EQ(Pathwell({"--help"}).exitCode, 0);
    EXPECT_NE(Pathwell({"--help"}).output.find("--screenshot FILE"), std::string::npos);
    EXPECT_NE(Pathwell({"--version"}).output.find("pathwell "), std::string::npos);
    const TestSupport::ProgramResult unknown = Pathwell({"--fly"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("unknown option --fly"), std::string::npos);
    EXPECT_EQ(Pathwell({"--headless", "--size", "12"}).exitCode, 2);
}

// Each run that cannot do what it was asked ends with a line saying why and an exit code that is
// not 0: 2 before the game starts, 1 when an output could not be written.
TEST_F(Program, ARunThatCannotWorkSaysWhyAndFails) {
    fs::create_directory(folder / "scripts");
    std::ofstream(folder / "endless.txt") << "wait 2\nwait-seconds inf\n";
    std::ofstream(folder / "full_disk.txt") << "wait 1\nscreenshot /dev/full\n";
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string said;
    };
    const Case cases[] = {
        {{"--headless", "--autoplay", "LP99999999999999999999"}, 2, "--autoplay names no level: LP99999999999999999999"},
        {{"--headless", "--autoplay", "LP9_level-1"}, 2, "--autoplay names no level: LP9_level-1"},
        {{"--headless", "--dt", "nan"}, 2, "--dt expects seconds from 0.0001 to 1"},
        {{"--headless", "--dt", "1e-300"}, 2, "--dt expects seconds from 0.0001 to 1"},
        {{"--headless", "--data-dir", ""}, 2, "--data-dir expects a folder, not an empty value"},
        {{"--headless", "--cache-dir", ""}, 2, "--cache-dir expects a folder, not an empty value"},
        {{"--headless", "--script", (folder / "scripts").string()}, 2, "scripts: a folder, not a script file"},
        {{"--headless", "--script", (folder / "endless.txt").string()}, 2, "line 2: wait-seconds expects seconds from 0 to 3600"},
        {{"--headless", "--frames", "2", "--screenshot", "/dev/full"}, 1, "Could not write PNG /dev/full: No space left on device"},
        {{"--headless", "--script", (folder / "full_disk.txt").string()}, 1, "Could not write PNG /dev/full: No space left on device"},
        {{"--headless", "--frames", "2", "--dump", "/dev/full"}, 1, "Could not write the dump /dev/full: No space left on device"},
    };
    for (const Case& c : cases) {
        const std::string line = ::testing::PrintToString(c.arguments);
        const TestSupport::ProgramResult run = Pathwell(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << line << ": " << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << line << ": " << run.output;
    }
}

// The last line of a script is played like any other: a closing wait is waited out, and a tap
// at a denormal coordinate is a tap.
TEST_F(Program, AScriptsClosingWaitIsWaitedOut) {
    std::ofstream(folder / "wait.txt") << "tap 1e-45 0\nwait-seconds 1\n";
    ASSERT_EQ(Pathwell({"--headless", "--script", (folder / "wait.txt").string(), "--dump", "end.json"}).exitCode, 0);
    const int frame = ReadJson("end.json")["frame"];
    // Two frames for the tap, then a second of game time at 60 frames a second.
    EXPECT_GE(frame, 61);
    EXPECT_LE(frame, 63);
}

// A headless run keeps rasterised art only in the cache folder it is given, never in the
// player's: the same level drawn from a cold cache, a warm one and one whose entries were all
// cut short gives the same picture, the cut entries logged and written again.
TEST_F(Program, RasterisedArtIsKeptOnlyInTheCacheFolderItIsGiven) {
    const fs::path playerCache = folder / "player-cache";
    const char* const testsCache = std::getenv("XDG_CACHE_HOME");
    const std::string restored = testsCache ? testsCache : "";
    ASSERT_EQ(setenv("XDG_CACHE_HOME", playerCache.c_str(), 1), 0);
    const auto level = [&](const std::string& shot, const std::vector<std::string>& more) {
        std::vector<std::string> arguments = {"--headless", "--scene", "LP1_level-1", "--frames", "90", "--screenshot", shot};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Pathwell(arguments);
    };
    const auto entries = [](const fs::path& cache) {
        std::vector<fs::path> files;
        if (fs::exists(cache)) {
            for (const auto& item : fs::directory_iterator(cache)) files.push_back(item.path());
        }
        return files;
    };
    const fs::path cache = folder / "cache";
    const std::vector<std::string> withCache = {"--cache-dir", cache.string()};
    EXPECT_EQ(level("uncached.png", {}).exitCode, 0);
    EXPECT_FALSE(fs::exists(playerCache));
    EXPECT_EQ(level("cold.png", withCache).exitCode, 0);
    const std::vector<fs::path> stored = entries(cache);
    EXPECT_GE(stored.size(), 5u);
    EXPECT_EQ(level("warm.png", withCache).exitCode, 0);
    EXPECT_EQ(entries(cache).size(), stored.size());
    std::vector<uintmax_t> wholeSizes;
    for (const fs::path& entry : stored) {
        wholeSizes.push_back(fs::file_size(entry));
        fs::resize_file(entry, wholeSizes.back() / 2);
    }
    const TestSupport::ProgramResult cut = level("cut.png", withCache);
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_NE(cut.output.find("is damaged"), std::string::npos) << cut.output;
    for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(fs::file_size(stored[i]), wholeSizes[i]) << stored[i];
    setenv("XDG_CACHE_HOME", restored.c_str(), 1);
    EXPECT_FALSE(fs::exists(playerCache));

    const auto uncached = Engine::ImageFile::Load(folder / "uncached.png");
    ASSERT_TRUE(uncached);
    for (const char* shot : {"cold.png", "warm.png", "cut.png"}) {
        const auto image = Engine::ImageFile::Load(folder / shot);
        ASSERT_TRUE(image) << shot;
        EXPECT_EQ(image->pixels, uncached->pixels) << shot;
    }
}

TEST_F(Program, HeadlessScreenshotOfALevelShowsTheBoard) {
    ASSERT_EQ(Pathwell({"--headless", "--scene", "LP1_level-1", "--frames", "90", "--screenshot", "shot.png"}).exitCode, 0);
    const auto image = Engine::ImageFile::Load(folder / "shot.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    // The top corner is the level's background colour (the colour table's dark grey #141A2A); the
    // start tile (third row, first column) is a fixed tile's blue-grey, far from the background.
    const auto corner = image->PixelAt(5, 5);
    EXPECT_NEAR(corner.r, 0x14, 2);
    EXPECT_NEAR(corner.g, 0x1A, 2);
    EXPECT_NEAR(corner.b, 0x2A, 2);
    const auto tile = image->PixelAt(190, 1010);
    EXPECT_GT(tile.r + tile.g + tile.b, 3 * 0x40);
}

TEST_F(Program, ScriptedSolveDumpsTheWinAndTheUnlockedLevel) {
    ASSERT_EQ(Pathwell({"--headless", "--scene", "LP1_level-1", "--script", Script("solve_first_level.txt")}).exitCode, 0);
    const nlohmann::json dump = ReadJson("solved.json");
    EXPECT_EQ(dump["scene"], "LP1_level-1");
    EXPECT_EQ(dump["preferences"]["LP1_level-2"], 1);
    EXPECT_EQ(dump["preferences"]["LP1_level-1stars"], 3);
    bool foundManager = false;
    for (const auto& object : dump["objects"]) {
        if (object["path"] != "GameManager") continue;
        foundManager = true;
        EXPECT_EQ(object["components"]["GameManager"]["goalAchieved"], true);
        EXPECT_EQ(object["components"]["GameManager"]["stars"], 3);
    }
    EXPECT_TRUE(foundManager);
}

TEST_F(Program, AScriptedPlayEndsInTheSameStateEveryRun) {
    // Fixed time step, seeded randomness: the same input must give the same game, byte for byte
    // (the falling tiles' throws included).
    std::string dumps[2];
    for (std::string& dump : dumps) {
        fs::remove_all(folder / "data");
        ASSERT_EQ(Pathwell({"--headless", "--seed", "5", "--scene", "LP1_level-1", "--script", Script("solve_first_level.txt")}).exitCode, 0);
        std::ifstream in(folder / "solved.json");
        std::stringstream text;
        text << in.rdbuf();
        dump = text.str();
    }
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
}

// The objects of a dump whose path starts with `prefix`, in dump order.
std::vector<nlohmann::json> ObjectsUnder(const nlohmann::json& dump, const std::string& prefix) {
    std::vector<nlohmann::json> found;
    for (const auto& object : dump["objects"]) {
        if (object["path"].get<std::string>().starts_with(prefix)) found.push_back(object);
    }
    return found;
}

std::string CoinText(const nlohmann::json& dump) {
    const std::vector<nlohmann::json> amount = ObjectsUnder(dump, "Canvas/BottomImage/Coins/Amount");
    return amount.empty() ? "" : amount.front()["components"]["Text"]["text"].get<std::string>();
}

std::vector<std::string> HintColours(const nlohmann::json& dump) {
    std::vector<std::string> colours;
    for (const auto& piece : ObjectsUnder(dump, "Board/Hint/HintPiece")) {
        colours.push_back(piece["components"]["SpriteRenderer"]["color"].get<std::string>());
    }
    return colours;
}

TEST_F(Program, AWinShowsTheCoinsThatBuyAHintWhoseTrackDrawsOnTheNextLevel) {
    ASSERT_EQ(Pathwell({"--headless", "--scene", "LP1_level-1", "--script", Script("win_then_buy_hint.txt")}).exitCode, 0)
        << std::ifstream(folder / "output.txt").rdbuf();
    const nlohmann::json won = ReadJson("won.json");
    EXPECT_EQ(won["scene"], "LP1_level-1");
    EXPECT_EQ(won["preferences"]["LP1_level-2"], 1);
    EXPECT_EQ(CoinText(won), "50") << "a run starts with 50 coins; the first level gains no rank";

    const nlohmann::json next = ReadJson("next_level.json");
    EXPECT_EQ(next["scene"], "LP1_level-2");
    EXPECT_EQ(CoinText(next), "50");
    const std::vector<std::string> hidden = HintColours(next);
    ASSERT_EQ(hidden.size(), 5u) << "the second level carries five hint pieces";
    EXPECT_EQ(hidden, std::vector<std::string>(5, "#FFFFFF00"));

    const nlohmann::json hinted = ReadJson("hinted.json");
    EXPECT_EQ(CoinText(hinted), "35") << "the hint cost its 15 coins";
    EXPECT_EQ(HintColours(hinted), std::vector<std::string>(5, "#FFFFFFA6")) << "every piece shows at 65 %";

    // On screen the white track lightens the board: many pixels between the header and the
    // bottom bar are brighter than before the hint.
    const auto before = Engine::ImageFile::Load(folder / "next_level.png");
    const auto after = Engine::ImageFile::Load(folder / "hinted.png");
    ASSERT_TRUE(before.has_value() && after.has_value());
    int lighter = 0;
    for (int y = 500; y < 1400; ++y) {
        for (int x = 0; x < after->width; ++x) {
            const auto a = after->PixelAt(x, y);
            const auto b = before->PixelAt(x, y);
            lighter += (a.r + a.g + a.b) > (b.r + b.g + b.b) + 60;
        }
    }
    EXPECT_GT(lighter, 10000) << lighter << " lighter pixels: the drawn track covers a good part of the board";
}

TEST_F(Program, DumpListsObjectsAndPreferences) {
    ASSERT_EQ(Pathwell({"--headless", "--scene", "LP1_level-1", "--frames", "2", "--dump", "state.json"}).exitCode, 0);
    const nlohmann::json dump = ReadJson("state.json");
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_EQ(dump["preferences"]["SoundSettings"], 1);
    int tiles = 0;
    for (const auto& object : dump["objects"]) tiles += object["tag"] == "Tile";
    EXPECT_EQ(tiles, 8) << "the first level's start, goal, block, the four track tiles and one decoy";
}

TEST_F(Program, OpeningTheGridsAfterTheBotHasPlayedKeepsEveryRecordedEntry) {
    // The bot's wins record stars, completion and unlocks before any grid has shown the pack or
    // its first level, so the grids find those entries next to missing unlocked entries.
    ASSERT_EQ(Pathwell({"--headless", "--autoplay", "LP1"}).exitCode, 0);
    ASSERT_EQ(Pathwell({"--headless", "--autoplay", "RP1_level-1"}).exitCode, 0);
    ASSERT_EQ(Pathwell({"--headless", "--script", Script("open_both_grids.txt")}).exitCode, 0);
    const nlohmann::json before = ReadJson("before.json")["preferences"];
    ASSERT_EQ(before["LP_level_pack_1stars"], 120);
    ASSERT_EQ(before["LP_level_pack_1completed"], 1);
    ASSERT_EQ(before["LP1_level-1stars"], 3);
    ASSERT_EQ(before["RP_level_pack_1stars"], 3);
    ASSERT_FALSE(before.contains("LP_level_pack_1")) << "the case needs an unlocked entry the grid must create";
    struct Grid {
        const char* dump;
        const char* headerStars;
    };
    for (const Grid grid : {Grid{"standard.json", "120/120"}, Grid{"rotation.json", "3/60"}}) {
        SCOPED_TRACE(grid.dump);
        const nlohmann::json dump = ReadJson(grid.dump);
        const nlohmann::json& after = dump["preferences"];
        for (const auto& [key, value] : before.items()) EXPECT_EQ(after[key], value) << key;
        EXPECT_EQ(after["LP_level_pack_1"], 1) << "the missing unlocked entry is created";
        EXPECT_EQ(after["LP1_level-1"], 1);
        for (const auto& object : dump["objects"]) {
            if (object["path"] == "Canvas/Header/StarsRow/CollectedStars") {
                EXPECT_EQ(object["components"]["Text"]["text"], grid.headerStars);
            }
        }
    }
}

// The name typed through the script's text input reaches the settings screen's field as a
// keyboard's would: entered, it is the stored name; a name of spaces only is refused, the stored
// name stays and the field shows it with the line saying why; the screen opens again with it.
TEST_F(Program, ANameTypedIntoTheSettingsIsStoredAndARefusedOneLeavesIt) {
    ASSERT_EQ(Pathwell({"--headless", "--script", Script("type_player_name.txt")}).exitCode, 0);
    const auto shown = [](const nlohmann::json& dump, const std::string& path) -> nlohmann::json {
        for (const auto& object : dump["objects"]) {
            if (object["path"] == path) return object;
        }
        return nullptr;
    };
    const std::string field = "Canvas/SettingsPanel/Card/PlayerName/PlayerNameField/Viewport/Text";
    struct Step {
        const char* dump;
        bool refusedLineUp;
    };
    for (const Step step : {Step{"named.json", false}, Step{"refused.json", true}, Step{"reopened.json", false}}) {
        SCOPED_TRACE(step.dump);
        const nlohmann::json dump = ReadJson(step.dump);
        EXPECT_EQ(dump["preferences"]["PlayerName"], "Zoë Ångström");
        const nlohmann::json text = shown(dump, field);
        ASSERT_FALSE(text.is_null()) << "the settings show the name field";
        EXPECT_EQ(text["components"]["Text"]["text"], "Zoë Ångström");
        EXPECT_EQ(shown(dump, "Canvas/SettingsPanel/Card/PlayerNameRefused")["activeSelf"], step.refusedLineUp);
    }
}

TEST_F(Program, AScriptLineThatCannotBeParsedStopsTheRun) {
    const TestSupport::ProgramResult run = Pathwell({"--headless", "--script", Script("bad_line.txt")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("line 3: unknown command \"jump\""), std::string::npos) << run.output;
}

TEST_F(Program, APackPlayedFasterThanRealTimeFindsAnAudioChannelForEverySound) {
    // Headless frames run far faster than the sounds last, so every channel is busy again and
    // again; the mixer takes the oldest one-shot's channel instead of dropping sounds with a line each.
    const TestSupport::ProgramResult run = Pathwell({"--headless", "--autoplay", "LP1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("40 passed, 0 failed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("audio channel"), std::string::npos) << run.output;
}

// --timing reports in both runners (the window one runs on the dummy video driver here).
TEST_F(Program, TimingIsReportedHeadlessAndInTheWindow) {
    const std::vector<std::vector<std::string>> runs = {{"--headless", "--frames", "3", "--timing"},
                                                        {"--frames", "3", "--timing"}};
    for (const std::vector<std::string>& arguments : runs) {
        const TestSupport::ProgramResult run = Pathwell(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.front() << ": " << run.output;
        EXPECT_NE(run.output.find("timing: start-up to first frame"), std::string::npos) << arguments.front() << ": " << run.output;
        EXPECT_NE(run.output.find(", 3 frames, mean"), std::string::npos) << arguments.front() << ": " << run.output;
    }
}

}  // namespace
