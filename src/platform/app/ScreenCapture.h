// Screenshots the game takes of itself, such as the picture a player shares: a request names a
// bare file in the data folder, and the program writes its next frame there as a PNG picture,
// drawing that frame in full even when nothing on screen changed. Where nothing is drawn (the
// in-process tests) a request waits, unanswered, for a program that takes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class ScreenCapture {
public:
    // Asks for the next frame to be written to `fileName` in the data folder; the path is where
    // the picture will be. A name that is not a bare file name (letters, digits, '_', '-', '.';
    // not starting with '.') is refused with a log line and gives nothing. A request made before
    // the last one was answered replaces it.
    static std::optional<std::filesystem::path> CaptureScreenshot(const std::string& fileName);
    // The picture asked for and not yet written, if any.
    static const std::optional<std::filesystem::path>& Pending() { return _pending; }
    // Hands the waiting request to the program that answers it (and forgets it here).
    static std::optional<std::filesystem::path> TakePending();

    // Back to a fresh process: nothing asked for (tests).
    static void Reset() { _pending.reset(); }

private:
    static inline std::optional<std::filesystem::path> _pending;
};

}  // namespace Engine
