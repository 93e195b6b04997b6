/*
 * Judges the captured log when the guard goes out of scope: each line must be routine or contain
 * an expected or allowed text, and each expected text must occur in some line.
 */
#include "support/LogGuard.h"

#include "support/RoutineLogLines.h"

#include <gtest/gtest.h>

namespace TestSupport {
namespace {

bool MatchesAny(const std::string& line, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        // A plain, case-sensitive substring search.
        if (line.find(pattern) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

LogGuard::~LogGuard() {
    for (const std::string& line : _capture.Lines()) {
        if (IsRoutineLogLine(line)) continue;
        EXPECT_TRUE(MatchesAny(line, _expected) || MatchesAny(line, _allowed)) << "unexpected log line: " << line;
    }
    for (const std::string& text : _expected) {
        EXPECT_TRUE(_capture.Contains(text)) << "expected a log line containing: " << text;
    }
}

}  // namespace TestSupport
