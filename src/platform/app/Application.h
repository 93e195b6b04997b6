// What the game asks of the application it runs in: quitting, the screen size, links, the
// version and system language, internet reachability and the user data folder.
// The runner fills these in; game code only reads them and asks to quit or open a link.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// The kind of device the game runs on; it picks the store and publisher links.
enum class RuntimePlatform { Desktop = 0, Android = 1, IPhonePlayer = 2, WebGL = 3 };

// The platform this build is for.
constexpr RuntimePlatform BuiltPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#elif defined(__EMSCRIPTEN__)
    return RuntimePlatform::WebGL;
#else
    return RuntimePlatform::Desktop;
#endif
}

class Application {
public:
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }

    // Size of the screen (the drawable area) in pixels.
    static int ScreenWidth() { return _screenWidth; }
    static int ScreenHeight() { return _screenHeight; }
    static void SetScreenSize(int width, int height);

    // Opens a link in the platform's browser or store app; the attempt is logged.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { _urlOpener = std::move(opener); }

    // Where the game was built to run; tests may pretend another platform.
    static RuntimePlatform Platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }

    static const std::string& Version();
    // The device's language as a language code ("en", "de", ...), as the device reports it.
    static const std::string& SystemLanguage() { return _systemLanguage; }
    static void SetSystemLanguage(std::string code) { _systemLanguage = std::move(code); }
    static bool InternetReachable() { return _internetReachable; }
    static void SetInternetReachable(bool reachable) { _internetReachable = reachable; }
    // Where preferences, saves and screenshots live.
    static const std::filesystem::path& DataFolder() { return _dataFolder; }
    static void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }

    // Back to a fresh process's state (tests).
    static void Reset();

private:
    static inline bool _quitRequested = false;
    static inline int _screenWidth = 1080;
    static inline int _screenHeight = 1920;
    static inline std::function<void(const std::string&)> _urlOpener;
    static inline std::string _systemLanguage = "en";
    static inline bool _internetReachable = true;
    static inline std::filesystem::path _dataFolder = ".";
    static inline RuntimePlatform _platform = BuiltPlatform();
};

}  // namespace Engine
