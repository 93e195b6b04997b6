// The listeners every test binary runs with, seen from outside: the probe binary is run as a
// program, so its case that fails on purpose fails only there.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TestSupport::ProgramResult RunProbe(const std::string& filter, const TestSupport::TempFolder& folder) {
    return TestSupport::RunProgram(SUPPORT_PROBE, {"--gtest_filter=" + filter}, folder.Path());
}

TEST(UnexpectedLogListener, FailsTheCaseThatWritesALineItDidNotSilence) {
    TestSupport::TempFolder folder;
    const TestSupport::ProgramResult run = RunProbe("Probe.WritesAnUnexpectedLine", folder);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("unexpected log line: probe: the level file is damaged"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] Probe.WritesAnUnexpectedLine"), std::string::npos) << run.output;
}

TEST(UnexpectedLogListener, LetsCasesThatSilenceOrCaptureTheirLinesPass) {
    TestSupport::TempFolder folder;
    const TestSupport::ProgramResult run = RunProbe("Probe.SilencesAnExpectedLine:Probe.ReadsALineThroughACapture", folder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 2 tests"), std::string::npos) << run.output;
}

// Both cases in one process, in order: the second sees none of what the first changed.
TEST(FreshStateListener, ClassWideStateChangedInOneCaseIsFreshInTheNext) {
    TestSupport::TempFolder folder;
    const TestSupport::ProgramResult run = RunProbe("State.*", folder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 2 tests"), std::string::npos) << run.output;
}

}  // namespace
