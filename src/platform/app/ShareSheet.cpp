/*
 * Logs each share before passing it to the installed handler, and tells desktops from phones by
 * the running platform.
 */
#include "platform/app/ShareSheet.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

namespace Engine {
namespace {
const bool registered = ResetHooks::Add("share sheet", ShareSheet::Reset);
}  // namespace

void ShareSheet::Share(const std::string& text, const std::filesystem::path& picture) {
    Log::Write("Share with picture " + picture.string());
    // Calling an empty std::function would throw, so without a handler only the log line remains.
    if (_handler) _handler(text, picture);
}

bool ShareSheet::CopiesToClipboard() {
    const RuntimePlatform platform = Application::Platform();
    return platform != RuntimePlatform::Android && platform != RuntimePlatform::IPhonePlayer;
}

}  // namespace Engine
