// Fails any test case that writes a log line it did not ask for. Every line of the game's log
// reports something wrong (a missing file, bad data, a refused request), so a case that expects
// one silences it explicitly with a LogGuard (or reads it through a LogCapture); whatever reaches
// this listener's sink during a case fails that case, naming the line. The routine lines of
// RoutineLogLines.h are the exception.
#pragma once

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

class UnexpectedLogListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    std::vector<std::string> _lines;
    Engine::Log::Sink _previous;
};

}  // namespace TestSupport
