// SIGTERM and SIGINT end the pathwell program cleanly: a running game saves the profile and
// exits 0; a game still blocked in its start-up (here reading a script from a FIFO no one
// writes) ends at once instead of hanging until kill -9.
#include "platform/prefs/SqlitePreferences.h"
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Polls until `ready` holds or the program ended; each poll waits 10 ms, at most 60 s in all.
template <typename Condition>
bool WaitFor(const TestSupport::RunningProgram& program, Condition ready) {
    for (int poll = 0; poll < 6000; ++poll) {
        if (ready()) return true;
        if (kill(program.Pid(), 0) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string KernelWait(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/wchan");
    std::string wait;
    in >> wait;
    return wait;
}

struct SignalCase {
    const char* name;
    int signal;
};

class QuitSignal : public ::testing::TestWithParam<SignalCase> {
protected:
    TestSupport::TempFolder folder;
};

TEST_P(QuitSignal, ARunningGameSavesTheProfileAndExitsNormally) {
    // The dump tells the test the game runs its frames; the long wait keeps it running.
    const fs::path script = folder.Write("play.txt", "wait 30\ndump running.json\nwait 100000000\nquit\n");
    TestSupport::RunningProgram game(PATHWELL_BINARY,
                                     {"--headless", "--script", script.string(), "--data-dir", (folder.Path() / "data").string()},
                                     folder.Path());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor(game, [&] { return fs::exists(folder.Path() / "running.json"); })) << game.OutputSoFar();
    {
        Engine::SqlitePreferences store(folder.Path() / "data");
        ASSERT_FALSE(store.HasKey("GameSave")) << "the profile is saved when the game closes, not before";
    }
    game.Signal(GetParam().signal);
    const TestSupport::ProgramResult run = game.Wait();
    EXPECT_EQ(run.signal, 0) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Engine::SqlitePreferences store(folder.Path() / "data");
    EXPECT_TRUE(store.HasKey("GameSave")) << "the profile was not saved on " << GetParam().name;
}

TEST_P(QuitSignal, AStartUpBlockedOnAFileEndsAtOnce) {
    const fs::path fifo = folder.Path() / "script.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    TestSupport::RunningProgram game(PATHWELL_BINARY,
                                     {"--headless", "--script", fifo.string(), "--data-dir", (folder.Path() / "data").string()},
                                     folder.Path());
    ASSERT_TRUE(game.Started());
    // Opening a FIFO with no writer waits in the kernel for a partner.
    ASSERT_TRUE(WaitFor(game, [&] { return KernelWait(game.Pid()) == "wait_for_partner"; })) << game.OutputSoFar();
    game.Signal(GetParam().signal);
    const TestSupport::ProgramResult run = game.Wait();
    EXPECT_EQ(run.signal, 0) << "ended by the signal's default action, not by the game";
    EXPECT_EQ(run.exitCode, 128 + GetParam().signal) << run.output;
    EXPECT_NE(run.output.find("stopped by a signal"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<SignalCase>& signal) { return std::string(signal.param.name); });

}  // namespace
