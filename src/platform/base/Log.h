// The game's log: single lines without levels or prefixes, written to stderr by default.
// Tests swap the sink to capture lines and to check that no unexpected line was written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Writes one line through the current sink; safe from any thread (lines never interleave).
    // A sink must not write to the log itself.
    static void Write(std::string_view line);

    // Replaces the sink; an empty sink restores the default (stderr). Returns the previous one.
    static Sink SetSink(Sink sink);
};

// Captures every line written while it lives (the previous sink is restored afterwards).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    // True when some captured line contains `text`.
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

}  // namespace Engine
