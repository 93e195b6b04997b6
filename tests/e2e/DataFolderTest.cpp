// The real pathwell program on data folders a player could have: two games started together on
// one folder, a folder another game holds, and stores or saved games that are damaged, read-only
// or not files at all. Each run must start, say what it found, and keep every record.
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/SqlitePreferences.h"

#include "support/LogGuard.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::SqlitePreferences;

using Exit = TestSupport::ProgramResult;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A pathwell process started in the background, writing its output into `folder`.
TestSupport::RunningProgram StartGame(const std::vector<std::string>& arguments, const fs::path& folder) {
    fs::create_directories(folder);
    return TestSupport::RunningProgram(PATHWELL_BINARY, arguments, folder);
}

class DataFolder : public ::testing::Test {
protected:
    Exit Run(const std::vector<std::string>& arguments) {
        std::vector<std::string> all = {"--headless", "--data-dir", data.string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return TestSupport::RunProgram(PATHWELL_BINARY, all, folder);
    }
    // Every record of the store as the game left it, read with the game's own store.
    std::vector<Engine::PreferenceEntry> StoredRecords() {
        TestSupport::LogGuard quiet;  // the file must open without a complaint
        return SqlitePreferences(data).Entries();
    }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().find(".damaged") != std::string::npos) copies.push_back(entry.path());
        }
        return copies;
    }

    TestSupport::TempFolder temp;
    const fs::path folder = temp.Path();
    const fs::path data = folder / "data";
};

int IntRecord(const std::vector<Engine::PreferenceEntry>& records, const std::string& key) {
    for (const Engine::PreferenceEntry& entry : records) {
        if (entry.key == key && std::holds_alternative<int32_t>(entry.value)) return std::get<int32_t>(entry.value);
    }
    return -1;
}

const char* const SOLVE_FIRST_LEVEL[] = {"--autoplay", "LP1_level-1"};

TEST_F(DataFolder, AGameRefusesToStartOnAFolderAnotherGameHolds) {
    {
        const Engine::DataFolderLock otherGame(data);
        ASSERT_EQ(otherGame.GetState(), Engine::DataFolderLock::State::Held);
        const Exit refused = Run({SOLVE_FIRST_LEVEL[0], SOLVE_FIRST_LEVEL[1]});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.output.find("Another pathwell is already running with the data folder " + data.string() +
                                      "; close it first, or start this one with another --data-dir"),
                  std::string::npos)
            << refused.output;
        EXPECT_FALSE(fs::exists(data / SqlitePreferences::FILE_NAME)) << "the refused game touched nothing";
    }
    const Exit played = Run({SOLVE_FIRST_LEVEL[0], SOLVE_FIRST_LEVEL[1]});
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(IntRecord(StoredRecords(), "LP1_level-1stars"), 3);
}

TEST_F(DataFolder, TwoGamesStartedTogetherNeverLoseTheStore) {
    // Started together, the second game used to take the first one's locked store for damaged
    // and move it aside, or both created the table at once.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(data);
        const std::vector<std::string> arguments = {"--headless", "--data-dir", data.string(), SOLVE_FIRST_LEVEL[0],
                                                    SOLVE_FIRST_LEVEL[1]};
        TestSupport::RunningProgram first = StartGame(arguments, folder / "first");
        TestSupport::RunningProgram second = StartGame(arguments, folder / "second");
        const Exit exits[] = {first.Wait(), second.Wait()};

        int played = 0;
        for (const Exit& exit : exits) {
            if (exit.exitCode == 0) {
                ++played;
                EXPECT_NE(exit.output.find("1 passed, 0 failed"), std::string::npos) << exit.output;
                EXPECT_EQ(exit.output.find("Preferences"), std::string::npos) << exit.output;
            } else {
                EXPECT_EQ(exit.exitCode, 1);
                EXPECT_NE(exit.output.find("Another pathwell is already running"), std::string::npos) << exit.output;
            }
        }
        EXPECT_GE(played, 1);
        EXPECT_TRUE(DamagedCopies().empty());
        EXPECT_EQ(IntRecord(StoredRecords(), "LP1_level-1stars"), 3);
        EXPECT_EQ(IntRecord(StoredRecords(), "LP1_level-2"), 1);
    }
}

// A store the first level was solved into, then spoiled; the next run must start, log `logged`,
// and leave (or show) what the store held.
struct SpoiledCase {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    const char* logged;
    bool recordsShown;  // the run's dump lists the first level's stars
};

// Replaces the saved game by `text`, as a damaged write or a foreign edit would.
void StoreSavedGame(const fs::path& data, const std::string& text) {
    const Engine::LogCapture quiet;
    SqlitePreferences(data).SetString("GameSave", text);
}

TEST_F(DataFolder, ASpoiledStoreOrSavedGameNeitherStopsTheGameNorLosesARecord) {
    const SpoiledCase cases[] = {
        {"a WAL that is a folder", [](const fs::path& d) { fs::create_directory(d / "preferences.db-wal"); },
         "-wal is not a regular file): the game shows what it holds, but nothing will be saved in this run", true},
        {"a FIFO in place of the store",
         [](const fs::path& d) {
             fs::rename(d / "preferences.db", d / "kept.db");
             mkfifo((d / "preferences.db").c_str(), 0644);
         },
         "is a FIFO, not a store; it was left as it is", false},
        {"a score beyond the range of a double",
         [](const fs::path& d) { StoreSavedGame(d, R"({"BestScore":1e400})"); },
         "GameSave: a number beyond the range of a double", true},
        {"a saved game nested 50,000 deep",
         [](const fs::path& d) { StoreSavedGame(d, std::string(50'000, '[') + std::string(50'000, ']')); },
         "GameSave: nested deeper than 32 levels", true},
    };
    for (const SpoiledCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        ASSERT_EQ(Run({SOLVE_FIRST_LEVEL[0], SOLVE_FIRST_LEVEL[1]}).exitCode, 0);
        c.spoil(data);

        const Exit run = Run({"--scene", "SelectLevel", "--frames", "3", "--dump", (folder / "dump.json").string()});

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.logged), std::string::npos) << run.output.substr(0, 2000);
        EXPECT_LT(run.output.size(), 2000u) << "log lines quote only a prefix";
        const std::string dump = ReadText(folder / "dump.json");
        EXPECT_EQ(dump.find("\"LP1_level-1stars\": 3") != std::string::npos, c.recordsShown) << dump.substr(0, 2000);
        EXPECT_TRUE(DamagedCopies().empty());
    }
}

TEST_F(DataFolder, AnUnreadableSavedGameIsKeptBesideTheFreshOne) {
    ASSERT_EQ(Run({SOLVE_FIRST_LEVEL[0], SOLVE_FIRST_LEVEL[1]}).exitCode, 0);
    const std::string damaged = R"({"BestScore":1e400,"IsMusic":false})";
    StoreSavedGame(data, damaged);

    // From the start-up scene to the home screen; quitting saves the profile.
    const Exit run = Run({"--frames", "30"});
    EXPECT_EQ(run.exitCode, 0) << run.output;

    const std::vector<Engine::PreferenceEntry> records = StoredRecords();
    auto text = [&](const std::string& key) {
        for (const Engine::PreferenceEntry& entry : records) {
            if (entry.key == key && std::holds_alternative<std::string>(entry.value)) {
                return std::get<std::string>(entry.value);
            }
        }
        return std::string("(missing)");
    };
    EXPECT_EQ(text("GameSave.unreadable"), damaged);
    EXPECT_EQ(text("GameSave").rfind(R"({"LastSaveDate":")", 0), 0u) << "a fresh save: " << text("GameSave");
    EXPECT_NE(text("GameSave").find(R"("BestScore":0,)"), std::string::npos) << text("GameSave");
    EXPECT_EQ(IntRecord(records, "LP1_level-1stars"), 3);
}

}  // namespace
