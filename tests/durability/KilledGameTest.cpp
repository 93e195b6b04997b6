// The bot plays on a fresh data folder while the test kills the game with SIGKILL at random
// moments, over and over on the same folder, so that kills land during start-up, between moves
// and in the middle of writes. After every kill the store must open without a complaint, pass
// SQLite's integrity check and hold at least the progress seen after the kill before: no level
// locks again, no stars are lost, no entry of the store disappears. The same holds for two games
// started together on one folder, one of them killed.
#include "platform/prefs/SqlitePreferences.h"
#include "support/LogGuard.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int KILLS = 40;
// Every other kill falls within this many milliseconds of the start, most of them during the
// start-up (opening or creating the store); the others within this many milliseconds after the
// bot solved its first level, while it solves a few dozen more with a few writes each.
constexpr int LATEST_KILL_MS = 500;
// The bot's line for the first level it solved.
constexpr const char* FIRST_LEVEL_SOLVED = "LP1_level-1: solved";

// Every whole-number entry of the store (levels unlocked, stars, packs completed, switches)
// and the saved game's best score, under "GameSave/BestScore".
using Progress = std::map<std::string, int>;

unsigned SeedOfThisRun() {
    if (const char* given = std::getenv("PATHWELL_DURABILITY_SEED")) return static_cast<unsigned>(std::stoul(given));
    return std::random_device{}();
}

// SQLite's full integrity check of the store, opened for writing as the game opens it (which
// rolls a killed write back or forward); "ok" when sound.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return "cannot open: " + error;
    }
    std::string report;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
        report = std::string("cannot check: ") + sqlite3_errmsg(db);
    }
    while (check && sqlite3_step(check) == SQLITE_ROW) {
        report += (report.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return report;
}

// The progress the game's own store reads from `data`; the store must open without a log line.
Progress ReadProgress(const fs::path& data) {
    TestSupport::LogGuard quiet;
    const Engine::SqlitePreferences store(data);
    EXPECT_TRUE(store.IsPersistent());
    Progress progress;
    for (const Engine::PreferenceEntry& entry : store.Entries()) {
        if (const auto* number = std::get_if<int32_t>(&entry.value)) progress[entry.key] = *number;
        if (entry.key == "GameSave") {
            const nlohmann::json save = nlohmann::json::parse(std::get<std::string>(entry.value), nullptr, false);
            EXPECT_TRUE(save.is_object()) << std::get<std::string>(entry.value);
            if (save.is_object()) progress["GameSave/BestScore"] = save.value("BestScore", 0);
        }
    }
    return progress;
}

// Settings a run may switch either way; everything else only ever grows.
bool IsSetting(const std::string& key) { return key.rfind("Is", 0) == 0 || key == "SoundSettings" || key == "result_gdpr_sdk"; }

void ExpectNoStepBack(const Progress& before, const Progress& after) {
    for (const auto& [key, value] : before) {
        const auto now = after.find(key);
        if (now == after.end()) {
            ADD_FAILURE() << key << " (" << value << ") disappeared";
        } else if (!IsSetting(key)) {
            EXPECT_GE(now->second, value) << key << " went back";
        }
    }
}

// Waits (2 ms per look, 60 s at most) until the game has written `text`; false when it ended first.
bool WaitForOutput(const TestSupport::RunningProgram& game, const std::string& text) {
    for (int look = 0; look < 30'000; ++look) {
        if (game.OutputSoFar().find(text) != std::string::npos) return true;
        if (kill(game.Pid(), 0) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

bool HasDamagedCopy(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    }
    return false;
}

TEST(KilledGame, EveryKillLeavesASoundStoreAndNoProgressLost) {
    const unsigned seed = SeedOfThisRun();
    std::cout << "kill moments from seed " << seed << " (PATHWELL_DURABILITY_SEED=" << seed << " replays them)\n";
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(0, LATEST_KILL_MS);

    TestSupport::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::vector<std::string> play = {"--headless", "--autoplay", "all", "--data-dir", data.string()};
    Progress last;
    int killedWhilePlaying = 0;
    for (int attempt = 0; attempt < KILLS; ++attempt) {
        const bool whilePlaying = attempt % 2 == 1;
        const int delayMs = killAfterMs(random);
        SCOPED_TRACE("kill " + std::to_string(attempt) + " " + std::to_string(delayMs) + " ms after " +
                     (whilePlaying ? "the first level" : "the start") + ", seed " + std::to_string(seed));
        TestSupport::RunningProgram game(PATHWELL_BINARY, play, folder.Path());
        ASSERT_TRUE(game.Started());
        if (whilePlaying) {
            ASSERT_TRUE(WaitForOutput(game, FIRST_LEVEL_SOLVED)) << game.OutputSoFar().substr(0, 2000);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        game.Signal(SIGKILL);
        const TestSupport::ProgramResult run = game.Wait();
        ASSERT_EQ(run.signal, SIGKILL) << "the game ended before the kill: " << run.output.substr(0, 2000);
        if (run.output.find(FIRST_LEVEL_SOLVED) != std::string::npos) ++killedWhilePlaying;
        if (!fs::exists(data / Engine::SqlitePreferences::FILE_NAME)) continue;  // killed before the store was made

        ASSERT_EQ(IntegrityCheck(data / Engine::SqlitePreferences::FILE_NAME), "ok");
        const Progress now = ReadProgress(data);
        ExpectNoStepBack(last, now);
        EXPECT_FALSE(HasDamagedCopy(data)) << "a sound store was taken for a damaged one";
        last = now;
    }
    std::cout << KILLS << " kills, " << killedWhilePlaying << " while the bot played; " << last.size()
              << " whole-number entries in the store at the end\n";

    // And the game still plays on the folder the kills left.
    const TestSupport::ProgramResult finish = TestSupport::RunProgram(
        PATHWELL_BINARY, {"--headless", "--autoplay", "LP1_level-1", "--data-dir", data.string()}, folder.Path());
    EXPECT_EQ(finish.exitCode, 0) << finish.output;
    EXPECT_NE(finish.output.find("1 passed, 0 failed"), std::string::npos) << finish.output;
    ExpectNoStepBack(last, ReadProgress(data));
}

// Two games started together on one folder, one of them killed at a random moment: the other
// either was refused (the folder was held) or plays on to the end, and the store keeps every
// record either wrote.
TEST(KilledGame, TwoGamesStartedTogetherWithOneKilledKeepTheStore) {
    constexpr int ROUNDS = 10;
    constexpr int PACK_LEVELS = 40;
    const unsigned seed = SeedOfThisRun();
    std::cout << "kill moments from seed " << seed << " (PATHWELL_DURABILITY_SEED=" << seed << " replays them)\n";
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(0, LATEST_KILL_MS);
    std::uniform_int_distribution<int> which(0, 1);

    TestSupport::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::vector<std::string> play = {"--headless", "--autoplay", "LP1", "--data-dir", data.string()};
    Progress last;
    int playedToTheEnd = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const int delayMs = killAfterMs(random);
        const int killed = which(random);
        SCOPED_TRACE("round " + std::to_string(round) + ": game " + std::to_string(killed) + " killed after " +
                     std::to_string(delayMs) + " ms, seed " + std::to_string(seed));
        fs::create_directories(folder.Path() / "first");
        fs::create_directories(folder.Path() / "second");
        TestSupport::RunningProgram games[] = {{PATHWELL_BINARY, play, folder.Path() / "first"},
                                               {PATHWELL_BINARY, play, folder.Path() / "second"}};
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        games[killed].Signal(SIGKILL);
        const TestSupport::ProgramResult ends[] = {games[0].Wait(), games[1].Wait()};

        bool onePlayedToTheEnd = false;
        for (const TestSupport::ProgramResult& end : ends) {
            if (end.signal == SIGKILL) continue;  // the killed one (or it had ended just before)
            if (end.exitCode == 0) {
                onePlayedToTheEnd = true;
                EXPECT_NE(end.output.find(std::to_string(PACK_LEVELS) + " passed, 0 failed"), std::string::npos) << end.output;
            } else {
                EXPECT_EQ(end.exitCode, 1);
                EXPECT_NE(end.output.find("Another pathwell is already running"), std::string::npos) << end.output;
            }
        }
        if (!fs::exists(data / Engine::SqlitePreferences::FILE_NAME)) continue;
        ASSERT_EQ(IntegrityCheck(data / Engine::SqlitePreferences::FILE_NAME), "ok");
        const Progress now = ReadProgress(data);
        ExpectNoStepBack(last, now);
        EXPECT_FALSE(HasDamagedCopy(data));
        if (onePlayedToTheEnd) {
            ++playedToTheEnd;
            for (int level = 1; level <= PACK_LEVELS; ++level) {
                const std::string key = "LP1_level-" + std::to_string(level) + "stars";
                EXPECT_EQ(now.count(key) ? now.at(key) : 0, 3) << key;
            }
        }
        last = now;
    }
    std::cout << ROUNDS << " rounds, " << playedToTheEnd << " with the other game playing the pack to the end\n";
}

}  // namespace
