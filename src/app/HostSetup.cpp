#include "app/HostSetup.h"

#include "platform/app/SdlPlatform.h"

#include <cstdlib>

namespace App {
namespace {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "pathwell";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "pathwell";
    }
    return "pathwell-data";
}

// The rasterised art of a game in a window is kept in the platform's cache folder. The browser
// keeps none: its files live in memory and go with the page.
std::filesystem::path DefaultCacheDir() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "pathwell";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "pathwell";
    return {};
#endif
}

std::filesystem::path ContentDir() {
    if (const char* content = std::getenv("PATHWELL_CONTENT"); content && *content) return content;
    return PATHWELL_CONTENT_DIR;
}

}  // namespace

HostSettings MakeHostSettings(const Options& options, bool headless) {
    HostSettings settings;
    settings.headless = headless;
    if (options.width > 0) {
        settings.width = options.width;
        settings.height = options.height;
    }
    settings.dataDir = options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
    // Headless runs (tests, tools, the bot) keep no cache of their own unless told where.
    if (!options.cacheDir.empty()) {
        settings.cacheDir = options.cacheDir;
    } else if (!headless) {
        settings.cacheDir = DefaultCacheDir();
    }
    settings.contentDir = ContentDir();
    settings.systemLanguage = options.lang.empty() ? Engine::SdlPlatform::PreferredLanguage() : options.lang;
    settings.seed = options.seed;
    if (options.adLoadDelay) settings.houseAds.loadDelaySeconds = *options.adLoadDelay;
    settings.houseAds.failLoads = options.adFail == "load";
    settings.houseAds.failShows = options.adFail == "show";
    settings.gameService.cloudDir = options.cloudDir;
    settings.gameService.serviceUrl = options.gameServiceUrl;
    return settings;
}

std::string FirstScene(const Options& options) {
    return options.scene.empty() ? GameHost::STARTUP_SCENE : options.scene;
}

}  // namespace App
