/*
 * Runs SDL for the game: starts and stops it, drains its event queue, and wraps its waiting,
 * clock, language, link and clipboard calls. Poll passes pointer, key and text events to Input as
 * it reads them and returns the rest as flags for the caller. WaitForEvent and HasPendingEvents
 * leave the queue intact, so whatever ends a wait is still there for the next Poll. Other threads
 * end a wait through the waker, which is installed only between a successful start and shutdown.
 */
#include "platform/app/SdlPlatform.h"

#include "platform/base/Log.h"
#include "platform/base/MainLoopWake.h"
#include "platform/core/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

Vec2 ScaledPoint(float x, float y, float pixelScale) { return {x * pixelScale, y * pixelScale}; }

// Posted from any thread to end a wait for events; Poll takes it like any other event.
void PostWakeEvent() {
    // SDL copies the event into its queue, so a local one is enough. Poll's default case drops it
    // without setting a flag.
    SDL_Event event = {};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

// The arrow and page keys scroll lists (held keys repeat); false for any other key.
bool ScrollKey(SDL_Keycode key) {
    // Up is positive, matching the wheel's y in Poll.
    switch (key) {
        case SDLK_UP: Input::Scroll({0.0f, 1.0f}); return true;
        case SDLK_DOWN: Input::Scroll({0.0f, -1.0f}); return true;
        case SDLK_PAGEUP: Input::ScrollPage(1); return true;
        case SDLK_PAGEDOWN: Input::ScrollPage(-1); return true;
        default: return false;
    }
}

// Backspace and Enter edit the text of a field (held keys repeat); false for any other key.
bool EditKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: Input::PressEditKey(TextEntry::Kind::Backspace); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::PressEditKey(TextEntry::Kind::Enter); return true;
        default: return false;
    }
}

}  // namespace

SdlPlatform::SdlPlatform(bool headless) {
    // SDL reads these variables while it starts, so they must be set before SDL_Init; the 1
    // overrides values already in the environment.
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Touches also arrive as left-button mouse events, which is why Poll has no finger cases.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Makes Android's back button arrive as SDLK_AC_BACK instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own handlers (QuitSignals) stay in place
    // No timer subsystem: the game sets no SDL timers, and SDL would start a thread for them.
    _ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!_ok) Log::Write(std::string("SDL could not start: ") + SDL_GetError());
    if (!_ok) return;
    SDL_StopTextInput();  // desktop SDL starts with text input on
    // Set only once SDL runs, because the waker pushes into SDL's event queue.
    MainLoopWake::SetWaker(PostWakeEvent);
}

SdlPlatform::~SdlPlatform() {
    // A failed start installed no waker, so there is nothing to undo.
    if (!_ok) return;
    MainLoopWake::SetWaker(nullptr);  // the game, with its service's worker, has ended by now
    SDL_Quit();
}

PlatformEvents SdlPlatform::Poll(float pixelScale) {
    PlatformEvents events;
    SDL_Event event;
    // The whole queue is merged into one set of flags, so their order is lost: a pause and a
    // resume in one poll set both.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: events.quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: events.paused = true; break;
            case SDL_APP_DIDENTERFOREGROUND: events.resumed = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    Input::PointerDown(ScaledPoint(event.button.x, event.button.y, pixelScale));
                    events.input = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    Input::PointerUp(ScaledPoint(event.button.x, event.button.y, pixelScale));
                    events.input = true;
                }
                break;
            case SDL_MOUSEMOTION:
                Input::PointerMove(ScaledPoint(event.motion.x, event.motion.y, pixelScale));
                events.input = true;
                break;
            case SDL_KEYDOWN:
                // Key repeats are left out, so holding the key gives one BackKeyDown until its
                // release.
                if (IsBackKey(event.key.keysym.sym) && event.key.repeat == 0) {
                    Input::BackKeyDown();
                    events.input = true;
                }
                // Both helpers act as they test. They share no key, so the short circuit skips
                // nothing.
                if (ScrollKey(event.key.keysym.sym) || EditKey(event.key.keysym.sym)) events.input = true;
                break;
            case SDL_TEXTINPUT:
                Input::TypeText(event.text.text);
                events.input = true;
                break;
            case SDL_KEYUP:
                if (IsBackKey(event.key.keysym.sym)) {
                    Input::BackKeyUp();
                    events.input = true;
                }
                break;
            case SDL_MOUSEWHEEL: {
                // With flipped (natural) scrolling SDL reports the opposite sign: a flipped y of
                // -1 becomes +1 here.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Scroll({flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
                events.input = true;
                break;
            }
            case SDL_WINDOWEVENT:
                // Set for every window event; the inner switch only adds to it.
                events.redraw = true;
                switch (event.window.event) {
                    // Sent for size changes made by the program as well as by the user, unlike
                    // SDL_WINDOWEVENT_RESIZED.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: events.paused = true; break;
                    case SDL_WINDOWEVENT_RESTORED: events.resumed = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return events;
}

void SdlPlatform::WaitForEvent(std::optional<double> seconds) {
    if (!seconds) {
        // Passing null leaves the event in the queue for Poll.
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up: waking a millisecond early would only find nothing due and wait again.
    const double milliseconds = std::ceil(std::max(*seconds, 0.0) * 1000.0);
    // 0.0162 seconds becomes 17 ms, and a negative time becomes 0, which does not wait. The cap of
    // one hour keeps the cast within int, so a longer wait returns early without an event.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(milliseconds, 3600.0 * 1000.0)));
}

bool SdlPlatform::HasPendingEvents() {
    // SDL_HasEvents looks only at the queue, so the system's new events must be pumped into it
    // first.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::Sleep(double seconds) {
    // The fraction is cut off: 0.0169 seconds sleeps 16 ms. The test keeps negative values from
    // the unsigned cast, where they would be undefined.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

std::string SdlPlatform::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = "en";
    // Copied into the string before the list that owns it is freed; the default stays when SDL
    // reports no locale.
    if (locales && locales[0].language) language = locales[0].language;
    SDL_free(locales);
    return language;
}

void SdlPlatform::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Write("Could not open URL: " + url);
}

void SdlPlatform::ShareToClipboard(const std::string& text, const std::filesystem::path& /*picture*/) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Write(std::string("Could not copy the share text: ") + SDL_GetError());
}

}  // namespace Engine
