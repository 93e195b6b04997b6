#include "support/UnexpectedLogListener.h"

#include "support/RoutineLogLines.h"

namespace TestSupport {

void UnexpectedLogListener::OnTestStart(const ::testing::TestInfo&) {
    _lines.clear();
    _previous = Engine::Log::SetSink([this](std::string_view line) {
        if (!IsRoutineLogLine(line)) _lines.emplace_back(line);
    });
}

void UnexpectedLogListener::OnTestEnd(const ::testing::TestInfo&) {
    Engine::Log::SetSink(std::move(_previous));
    // Still inside the case: a failure added here counts against it.
    for (const std::string& line : _lines) ADD_FAILURE() << "unexpected log line: " << line;
    _lines.clear();
}

}  // namespace TestSupport
