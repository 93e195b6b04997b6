// Durability under kill -9: a child process writes numbered entries and reports each one
// through a pipe after its Set returned; the parent kills it mid-stream with SIGKILL. The
// reopened store must open without complaint and hold every reported write.
#include "platform/prefs/SqlitePreferences.h"

#include "support/TempFolder.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

using Engine::SqlitePreferences;

std::string KeyFor(int round, int index) { return "round-" + std::to_string(round) + "/" + std::to_string(index); }

// The child's whole life: write entries until killed, reporting each finished Set.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int round, int reportFd) {
    SqlitePreferences prefs(folder);
    for (int index = 0;; ++index) {
        prefs.SetInt(KeyFor(round, index), index);
        if (write(reportFd, &index, sizeof index) != static_cast<ssize_t>(sizeof index)) _exit(1);
    }
}

// Reads one progress report; false at the end of the stream.
bool ReadReport(int fd, int& index) {
    size_t received = 0;
    auto* bytes = reinterpret_cast<char*>(&index);
    while (received < sizeof index) {
        const ssize_t n = read(fd, bytes + received, sizeof index - received);
        if (n <= 0) return false;
        received += static_cast<size_t>(n);
    }
    return true;
}

// Starts a writer, kills it once it has reported `killAfter` writes, and returns the
// highest index it reported as stored.
int RunAndKillWriter(const std::filesystem::path& folder, int round, int killAfter) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(folder, round, fds[1]);
    }
    close(fds[1]);
    int lastReported = -1;
    int index = 0;
    while (lastReported + 1 < killAfter && ReadReport(fds[0], index)) lastReported = index;
    kill(child, SIGKILL);
    // Reports already in the pipe are writes that completed before the kill.
    while (ReadReport(fds[0], index)) lastReported = index;
    close(fds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
    return lastReported;
}

TEST(SqlitePreferencesKill, EveryCompletedSetSurvivesSigkill) {
    TestSupport::TempFolder folder;
    const int killAfter[] = {25, 60, 110};
    std::vector<int> lastReported;
    for (int round = 0; round < static_cast<int>(std::size(killAfter)); ++round) {
        lastReported.push_back(RunAndKillWriter(folder.Path(), round, killAfter[round]));
        ASSERT_GE(lastReported.back() + 1, killAfter[round]) << "round " << round;

        TestSupport::LogGuard log;  // reopening after a kill is not damage: no log line
        SqlitePreferences prefs(folder.Path());
        for (int earlier = 0; earlier <= round; ++earlier) {
            for (int i = 0; i <= lastReported[earlier]; ++i) {
                ASSERT_EQ(prefs.GetInt(KeyFor(earlier, i), -1), i) << "round " << earlier << " entry " << i;
            }
        }
        // At most the one Set that was under way when the kill came may also have landed.
        const std::string next = KeyFor(round, lastReported[round] + 2);
        EXPECT_FALSE(prefs.HasKey(next)) << next;
    }
}

}  // namespace
