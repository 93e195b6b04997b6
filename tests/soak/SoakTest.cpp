// The soak: the bot plays the levels round after round in one process. Every round must solve
// every level with three stars, and what a round leaves behind must not pile up: the resident
// memory after the last round stays within 5 % of the memory after the first. On the sanitizer
// build the same run must end without a leak report.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Round {
    int number = 0;
    int passed = 0;
    int failed = 0;
    long long residentKiB = 0;
};

// The autoplay summary lines: "round 2 of 3: 200 passed, 0 failed, resident memory 57380 KiB".
std::vector<Round> RoundsOf(const std::string& output) {
    std::vector<Round> rounds;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        Round round;
        int used = 0;
        const int read = std::sscanf(line.c_str(), "round %d of %*d: %d passed, %d failed, resident memory %lld KiB%n",
                                     &round.number, &round.passed, &round.failed, &round.residentKiB, &used);
        if (read == 4 && used == static_cast<int>(line.size())) rounds.push_back(round);
    }
    return rounds;
}

TEST(Soak, EveryRoundSolvesEveryLevelAndLeavesNoMemoryBehind) {
    TestSupport::TempFolder folder;
    const TestSupport::ProgramResult run = TestSupport::RunProgram(
        PATHWELL_BINARY,
        {"--headless", "--autoplay", SOAK_LEVELS, "--repeat", std::to_string(SOAK_ROUNDS), "--data-dir",
         (folder.Path() / "data").string()},
        folder.Path());
    const std::string tail = run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_EQ(run.exitCode, 0) << tail;
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << tail;

    const std::vector<Round> rounds = RoundsOf(run.output);
    ASSERT_EQ(rounds.size(), static_cast<size_t>(SOAK_ROUNDS)) << tail;
    for (const Round& round : rounds) {
        EXPECT_EQ(round.passed, SOAK_LEVEL_COUNT) << "round " << round.number;
        EXPECT_EQ(round.failed, 0) << "round " << round.number;
        EXPECT_GT(round.residentKiB, 0) << "round " << round.number;
    }
    if (rounds.size() >= 2) {
        const double growth = static_cast<double>(rounds.back().residentKiB) / static_cast<double>(rounds.front().residentKiB);
        EXPECT_LE(growth, 1.05) << "resident memory after round 1: " << rounds.front().residentKiB << " KiB, after round "
                                << rounds.back().number << ": " << rounds.back().residentKiB << " KiB";
    }
}

}  // namespace
