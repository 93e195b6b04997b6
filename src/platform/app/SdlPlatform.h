// The operating-system side of the game's main loop on SDL: starting SDL, turning SDL events
// into pointer, back-key, text-entry, window, pause/resume and quit notifications, text input
// on and off, the clock, sleeping and the system's preferred language. The only file of the runner that includes SDL.
#pragma once

#include "platform/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// What happened since the last poll, for the runner to act on.
struct PlatformEvents {
    bool quit = false;
    bool resized = false;
    bool paused = false;   // the app went to the background (or the window was minimised)
    bool resumed = false;
    bool input = false;    // any pointer, key or text event
    bool redraw = false;   // any window event: the window may have lost its picture (uncovered, moved)
};

class SdlPlatform {
public:
    // Starts SDL's video, audio and event subsystems (dummy drivers when `headless`).
    explicit SdlPlatform(bool headless);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool Ok() const { return _ok; }

    // Feeds every pending SDL event into Input and reports the rest. `pixelScale` turns window
    // coordinates of the pointer into drawable pixels (high-DPI windows).
    PlatformEvents Poll(float pixelScale);
    // Sleeps until an event arrives or `seconds` pass; with no time, until an event arrives (a
    // window that has nothing to do). Another thread wakes it through MainLoopWake.
    void WaitForEvent(std::optional<double> seconds);
    // True when events wait for the next Poll; takes none of them.
    bool HasPendingEvents();

    // Seconds since an arbitrary start, from the high-resolution counter.
    static double Now();
    static void Sleep(double seconds);
    // The system's first preferred language code ("en", "de"...), or "en".
    static std::string PreferredLanguage();
    // Opens a link through the platform (never through a shell).
    static void OpenUrl(const std::string& url);
    // The desktop's share: puts `text` on the clipboard (the picture stays where it is).
    static void ShareToClipboard(const std::string& text, const std::filesystem::path& picture);
    // Turns SDL's text input on (the on-screen keyboard of a phone, the input method of a
    // desktop) or off. It is off from the start: nothing is typed until a field asks.
    static void SetTextInput(bool on);

private:
    bool _ok = false;
};

}  // namespace Engine
