// Fails the running test when a log line is written that the test did not expect.
// Expected lines are declared with Expect("part of the line"); each expectation must be met.
#pragma once

#include "platform/base/Log.h"

#include <string>
#include <vector>

namespace TestSupport {

class LogGuard {
public:
    LogGuard() = default;
    ~LogGuard();
    LogGuard(const LogGuard&) = delete;
    LogGuard& operator=(const LogGuard&) = delete;

    // Allows lines containing `text`; at least one such line must be written.
    void Expect(std::string text) { _expected.push_back(std::move(text)); }
    // Allows lines containing `text` without requiring one.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }

    const std::vector<std::string>& Lines() const { return _capture.Lines(); }
    bool Contains(std::string_view text) const { return _capture.Contains(text); }

private:
    Engine::LogCapture _capture;
    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
};

}  // namespace TestSupport
