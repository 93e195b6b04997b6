// The real pathwell program on data folders a player could have: two games started together on
// one folder, a folder another game holds, and stores or saved games that are damaged, read-only
// or not files at all. Each run must start, say what it found, and keep every record.
#include "platform/gameservice/SystemAccount.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/SqlitePreferences.h"

#include "support/LogGuard.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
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

// Damaged or hostile files where the game keeps its records: the store, the saved-game text in
// it, the cloud copy and the device key file. Each must give a line saying what was found, a game
// that reaches the home screen and plays a level, and the old file (or text) kept as it was.
struct HostileCase {
    const char* name;
    // Spoils the data folder of a game that solved the first level; returns the bytes that must
    // be kept (empty when the thing holds none, such as a FIFO or a link).
    std::function<std::string(const fs::path& data, const fs::path& outside)> spoil;
    const char* logged;    // part of the line the runs must write; null when nothing is wrong
    const char* keptFile;  // where (in the data folder) the spoiled thing must be found afterwards
    const char* keptKey;   // or the store entry that must hold the spoiled text
    bool recordsKept;      // the first level's stars are still in the store afterwards
    bool againstServer = false;  // runs with a game service address (that nobody answers)
};

std::string RandomBytes(size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}

fs::path CloudCopy(const fs::path& data, const std::string& playerId) {
    return data / "cloud" / playerId / "GameSave.json";
}

std::string OwnPlayerId() { return Engine::LocalPlayerId(Engine::CurrentSystemAccount().login); }

// A saved-game text from the far future, so it would win over the local profile if it were read.
const char* const LATER_COPY_START = R"({"LastSaveDate":"2030-01-01T00:00:00+00:00","BestScore":)";

TEST_F(DataFolder, HostileFilesGiveALineAPlayableGameAndKeepTheOldFile) {
    const fs::path store = data / SqlitePreferences::FILE_NAME;
    const HostileCase cases[] = {
        {"random bytes in the store",
         [](const fs::path& d, const fs::path&) { return WriteFile(d / "preferences.db", RandomBytes(8192)); },
         "is damaged (file is not a database); moved it to", "preferences.db.damaged-1", nullptr, false},
        {"the store cut short",
         [](const fs::path& d, const fs::path&) { return WriteFile(d / "preferences.db", ReadText(d / "preferences.db").substr(0, 3000)); },
         "is damaged (", "preferences.db.damaged-1", nullptr, false},
        {"a huge file in place of the store",
         [](const fs::path& d, const fs::path&) {
             WriteFile(d / "preferences.db", RandomBytes(4096));
             fs::resize_file(d / "preferences.db", 16 << 20);
             return ReadText(d / "preferences.db");
         },
         "is damaged (file is not a database); moved it to", "preferences.db.damaged-1", nullptr, false},
        {"an empty store, as a first start killed at once leaves",
         [](const fs::path& d, const fs::path&) { return WriteFile(d / "preferences.db", ""); }, nullptr, nullptr, nullptr,
         false},
        {"a folder in place of the store",
         [](const fs::path& d, const fs::path&) {
             fs::rename(d / "preferences.db", d / "kept.db");
             fs::create_directory(d / "preferences.db");
             fs::rename(d / "kept.db", d / "preferences.db" / "kept.db");
             return ReadText(d / "preferences.db" / "kept.db");
         },
         "is a directory, not a store; it was left as it is", "preferences.db/kept.db", nullptr, false},
        {"a link to /dev/zero in place of the store",
         [](const fs::path& d, const fs::path&) {
             fs::remove(d / "preferences.db");
             fs::create_symlink("/dev/zero", d / "preferences.db");
             return std::string();
         },
         "is a device, socket or unreadable entry, not a store; it was left as it is", "preferences.db", nullptr, false},
        {"a link to a store outside the data folder (the player's own arrangement: used)",
         [](const fs::path& d, const fs::path& outside) {
             fs::rename(d / "preferences.db", outside / "elsewhere.db");
             fs::create_symlink(outside / "elsewhere.db", d / "preferences.db");
             return std::string();
         },
         nullptr, "preferences.db", nullptr, true},
        {"a damaged saved game",
         [](const fs::path& d, const fs::path&) {
             StoreSavedGame(d, R"({"BestScore":12,)");
             return std::string(R"({"BestScore":12,)");
         },
         "GameSave: damaged text at byte 17", nullptr, "GameSave.unreadable", true},
        {"a saved game with members of the wrong type",
         [](const fs::path& d, const fs::path&) {
             StoreSavedGame(d, R"({"BestScore":"many","IsMusic":1})");
             return std::string(R"({"BestScore":"many","IsMusic":1})");
         },
         "GameSave: /BestScore: expected a whole number", nullptr, "GameSave.unreadable", true},
        {"a saved game with a score beyond 32 bits",
         [](const fs::path& d, const fs::path&) {
             StoreSavedGame(d, R"({"BestScore":99999999999999999999})");
             return std::string(R"({"BestScore":99999999999999999999})");
         },
         "GameSave: /BestScore: expected a whole number, got 1e+20", nullptr, "GameSave.unreadable", true},
        {"a saved game that is no object",
         [](const fs::path& d, const fs::path&) {
             StoreSavedGame(d, "null");
             return std::string("null");
         },
         "GameSave: expected a JSON object, got null", nullptr, "GameSave.unreadable", true},
        {"a damaged cloud copy",
         [](const fs::path& d, const fs::path&) { return WriteFile(CloudCopy(d, OwnPlayerId()), LATER_COPY_START); },
         "The cloud copy of the saved game cannot be read (damaged text", nullptr, "GameSave.unreadable", true},
        {"a cloud copy with a score of the wrong type",
         [](const fs::path& d, const fs::path&) {
             return WriteFile(CloudCopy(d, OwnPlayerId()), std::string(LATER_COPY_START) + "[1]}");
         },
         "The cloud copy of the saved game cannot be read (/BestScore: expected a whole number", nullptr,
         "GameSave.unreadable", true},
        {"a cloud copy nested 50,000 deep",
         [](const fs::path& d, const fs::path&) {
             return WriteFile(CloudCopy(d, OwnPlayerId()), std::string(50'000, '[') + std::string(50'000, ']'));
         },
         "The cloud copy of the saved game cannot be read (nested deeper than 32 levels", nullptr, "GameSave.unreadable",
         true},
        {"a FIFO in place of the cloud copy",
         [](const fs::path& d, const fs::path&) {
             fs::remove(CloudCopy(d, OwnPlayerId()));
             mkfifo(CloudCopy(d, OwnPlayerId()).c_str(), 0644);
             return std::string();
         },
         "GameSave.json cannot be read (it is not a regular file)", nullptr, nullptr, true},
        {"another player's later copy in the cloud folder",
         [](const fs::path& d, const fs::path&) {
             fs::create_directories(CloudCopy(d, "local-someone-else").parent_path());
             return WriteFile(CloudCopy(d, "local-someone-else"), std::string(LATER_COPY_START) + "987654}");
         },
         nullptr, "cloud/local-someone-else/GameSave.json", nullptr, true},
        {"a damaged device key file",
         [](const fs::path& d, const fs::path&) { return WriteFile(d / "game-service-key", "{\"servers\": ["); },
         "game-service-key cannot be read (not a device key file)", "game-service-key", nullptr, true, true},
        {"a FIFO in place of the device key file",
         [](const fs::path& d, const fs::path&) {
             mkfifo((d / "game-service-key").c_str(), 0600);
             return std::string();
         },
         "game-service-key cannot be read (it is not a regular file)", "game-service-key", nullptr, true, true},
    };
    // A game that solved the first level, allowed the game service and wrote its cloud copy.
    const fs::path played = folder / "played";
    {
        const Engine::LogCapture quiet;
        SqlitePreferences prefs(played);
        prefs.SetString("PlayerName", "Ann");
        prefs.SetInt("GooglePlayMessageAllowed", 1);
    }
    ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--data-dir", played.string(), SOLVE_FIRST_LEVEL[0], SOLVE_FIRST_LEVEL[1]}, folder).exitCode, 0);
    ASSERT_TRUE(fs::exists(CloudCopy(played, OwnPlayerId())));

    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path outside = folder / "outside";
        fs::remove_all(data);
        fs::remove_all(outside);
        fs::create_directories(outside);
        fs::copy(played, data, fs::copy_options::recursive);
        const std::string spoiled = c.spoil(data, outside);

        std::vector<std::string> service;
        if (c.againstServer) service = {"--game-service", "http://127.0.0.1:9"};
        std::vector<std::string> toHome = {"--frames", "30", "--dump", (folder / "dump.json").string()};
        toHome.insert(toHome.end(), service.begin(), service.end());
        const Exit home = Run(toHome);
        std::vector<std::string> playLevel = {"--autoplay", "LP1_level-2"};
        playLevel.insert(playLevel.end(), service.begin(), service.end());
        const Exit level = Run(playLevel);

        const std::string output = home.output + level.output;
        EXPECT_EQ(home.exitCode, 0) << home.output;
        EXPECT_NE(ReadText(folder / "dump.json").find(R"("scene": "HomeScene")"), std::string::npos);
        EXPECT_EQ(level.exitCode, 0) << level.output;
        EXPECT_NE(level.output.find("1 passed, 0 failed"), std::string::npos) << level.output;
        if (c.logged) EXPECT_NE(output.find(c.logged), std::string::npos) << output.substr(0, 3000);
        EXPECT_LT(output.size(), 4000u) << "log lines quote only a prefix of a bad text: " << output.substr(0, 3000);

        if (c.keptFile) {
            const fs::path kept = data / c.keptFile;
            EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept << " is gone";
            if (!spoiled.empty()) EXPECT_TRUE(ReadText(kept) == spoiled) << kept << " changed";
        }
        const Engine::LogCapture quiet;  // a store left alone says so again when read here
        const std::vector<Engine::PreferenceEntry> records = SqlitePreferences(data).Entries();
        if (c.keptKey) {
            const auto kept = std::find_if(records.begin(), records.end(), [&](const auto& e) { return e.key == c.keptKey; });
            if (kept == records.end()) {
                ADD_FAILURE() << c.keptKey << " is missing";
            } else {
                EXPECT_EQ(std::get<std::string>(kept->value), spoiled);
            }
        }
        if (c.recordsKept) EXPECT_EQ(IntRecord(records, "LP1_level-1stars"), 3);
        for (const Engine::PreferenceEntry& entry : records) {
            if (entry.key == "GameSave") EXPECT_EQ(std::get<std::string>(entry.value).find("987654"), std::string::npos);
        }
    }
}

}  // namespace
