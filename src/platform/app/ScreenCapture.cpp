/*
 * Keeps at most one screenshot request: CaptureScreenshot checks the name and stores the full
 * path, and TakePending hands that path over and clears it.
 */
#include "platform/app/ScreenCapture.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// A name that stays inside the data folder whatever it holds: no separators, no "..", no
// hidden file.
bool IsBareFileName(const std::string& name) {
    // The first-character test also stops "..", which the character test below would let through.
    if (name.empty() || name.front() == '.') return false;
    // Taking unsigned char matters: isalnum is undefined for the negative values a plain char may
    // hold.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

const bool registered = ResetHooks::Add("screen capture", ScreenCapture::Reset);

}  // namespace

std::optional<std::filesystem::path> ScreenCapture::CaptureScreenshot(const std::string& fileName) {
    if (!IsBareFileName(fileName)) {
        Log::Write("Screenshot refused: \"" + fileName + "\" is not a file name in the data folder");
        return std::nullopt;
    }
    _pending = Application::DataFolder() / fileName;
    return _pending;
}

std::optional<std::filesystem::path> ScreenCapture::TakePending() {
    std::optional<std::filesystem::path> request = std::move(_pending);
    // Moving from an optional leaves it engaged, so without this reset Pending would still report
    // a request.
    _pending.reset();
    return request;
}

}  // namespace Engine
