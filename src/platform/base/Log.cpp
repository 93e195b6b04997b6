#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

void WriteToStderr(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

// Held while a line goes through the sink or the sink is replaced: services log from their
// worker threads too.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void Log::Write(std::string_view line) {
    std::lock_guard lock(SinkMutex());
    CurrentSink()(line);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](std::string_view line) { _lines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const std::string& line : _lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Engine
