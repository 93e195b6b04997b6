/*
 * Holds process-wide application state in static members, with a link opener supplied from outside
 * and a reset to the starting values.
 */
#include "platform/app/Application.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"

namespace Engine {

void Application::SetScreenSize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

void Application::OpenUrl(const std::string& url) {
    // Logged first, so an attempt shows up even when no opener is set.
    Log::Write("Open URL: " + url);
    if (_urlOpener) _urlOpener(url);
}

const std::string& Application::Version() {
    static const std::string version = PATHWELL_VERSION;
    return version;
}

// These values repeat the initialisers in the class; change both together.
void Application::Reset() {
    _quitRequested = false;
    _screenWidth = 1080;
    _screenHeight = 1920;
    _urlOpener = {};
    _systemLanguage = "en";
    _internetReachable = true;
    _dataFolder = ".";
    _platform = BuiltPlatform();
}

namespace {
// Registers Reset during static initialisation, before anything calls it by name.
const bool registered = ResetHooks::Add("application", Application::Reset);
}  // namespace

}  // namespace Engine
