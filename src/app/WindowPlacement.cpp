/*
 * Picks the window's opening rectangle and stores its last one. ReadRememberedWindow supplies the
 * optional rectangle that ChooseWindowRect tests against each display in turn, with
 * DefaultWindowRect as the fallback. RememberWindow reads through the same function, so incomplete
 * or invalid entries count as a difference and get rewritten.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace App {
namespace {

constexpr int HEIGHT_PERCENT = 85;
constexpr int ASPECT_WIDTH = 9;
constexpr int ASPECT_HEIGHT = 16;
// This much of a remembered window's top edge, where the title bar is, must be on a display for
// the player to grab and move it.
constexpr int REACHABLE_PIXELS = 64;
constexpr Engine::PixelRect FALLBACK = {0, 0, 540, 960};

// Length shared by two spans, negative when there is a gap between them.
int Overlap(int startA, int lengthA, int startB, int lengthB) {
    return std::min(startA + lengthA, startB + lengthB) - std::max(startA, startB);
}

// With a display 1920 wide at x 0, a window at x 1880 shows only 40 pixels across and is refused;
// at x 1856 it shows 64 and passes.
bool Reachable(const Engine::PixelRect& window, const Engine::PixelRect& display) {
    const bool topOnDisplay = window.y >= display.y && window.y <= display.y + display.height - REACHABLE_PIXELS;
    return topOnDisplay && Overlap(window.x, window.width, display.x, display.width) >= REACHABLE_PIXELS;
}

}  // namespace

// A usable area of 1920 x 1040 gives height 884 and width 497 at (711, 78). One of 400 x 1000
// would need width 478, so it becomes 400 x 711.
Engine::PixelRect DefaultWindowRect(const Engine::PixelRect& usable) {
    int height = usable.height * HEIGHT_PERCENT / 100;
    int width = height * ASPECT_WIDTH / ASPECT_HEIGHT;
    if (width > usable.width) {
        width = usable.width;
        height = width * ASPECT_HEIGHT / ASPECT_WIDTH;
    }
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

Engine::PixelRect ChooseWindowRect(const std::optional<Engine::PixelRect>& remembered,
                                   const std::vector<Engine::PixelRect>& displays) {
    if (displays.empty()) return remembered.value_or(FALLBACK);
    if (remembered) {
        for (const Engine::PixelRect& display : displays) {
            if (!Reachable(*remembered, display)) continue;
            Engine::PixelRect window = *remembered;
            // Only the size is capped; the position stays, so part of the window may still hang
            // over an edge.
            window.width = std::min(window.width, display.width);
            window.height = std::min(window.height, display.height);
            return window;
        }
    }
    return DefaultWindowRect(displays.front());
}

std::optional<Engine::PixelRect> ReadRememberedWindow(Engine::Preferences& store) {
    // Presence is tested by key because 0 is a valid x or y and could not mark a missing entry.
    for (const char* key : {WINDOW_X_KEY, WINDOW_Y_KEY, WINDOW_WIDTH_KEY, WINDOW_HEIGHT_KEY}) {
        if (!store.HasKey(key)) return std::nullopt;
    }
    const Engine::PixelRect window = {store.GetInt(WINDOW_X_KEY), store.GetInt(WINDOW_Y_KEY),
                                      store.GetInt(WINDOW_WIDTH_KEY), store.GetInt(WINDOW_HEIGHT_KEY)};
    // Negative positions are kept, since a display can lie left of or above the origin.
    if (window.width <= 0 || window.height <= 0) return std::nullopt;
    return window;
}

void RememberWindow(Engine::Preferences& store, const Engine::PixelRect& window) {
    // Each entry is written durably on its own: a window closed where it opened writes nothing.
    if (ReadRememberedWindow(store) == window) return;
    store.SetInt(WINDOW_X_KEY, window.x);
    store.SetInt(WINDOW_Y_KEY, window.y);
    store.SetInt(WINDOW_WIDTH_KEY, window.width);
    store.SetInt(WINDOW_HEIGHT_KEY, window.height);
}

}  // namespace App
