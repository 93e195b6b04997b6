// Where the game's window opens on the desktop: a portrait 9:16 window about 85 % of the usable
// height of the display (the desktop without task bars), or the size and position it had when it
// was last closed, kept in the preferences store. A remembered place that no display shows any
// more (a monitor unplugged) is ignored. Sizes and positions are in window coordinates.
#pragma once

#include "platform/prefs/Preferences.h"
#include "platform/render/PixelGeometry.h"

#include <optional>
#include <vector>

namespace App {

// Preference keys of the last window geometry.
inline constexpr const char* WINDOW_X_KEY = "WindowX";
inline constexpr const char* WINDOW_Y_KEY = "WindowY";
inline constexpr const char* WINDOW_WIDTH_KEY = "WindowWidth";
inline constexpr const char* WINDOW_HEIGHT_KEY = "WindowHeight";

// The first window on `usable` (a display's usable area): 85 % of its height at 9:16, narrowed
// to fit its width, centred on it.
Engine::PixelRect DefaultWindowRect(const Engine::PixelRect& usable);
// The remembered rectangle when its top edge (the title bar) lies on one of `displays` (their
// usable areas) far enough to grab and move it, its size capped to that display; otherwise the
// default on the first display.
// With no display known, the remembered rectangle or a 540 x 960 window at the origin.
Engine::PixelRect ChooseWindowRect(const std::optional<Engine::PixelRect>& remembered,
                                   const std::vector<Engine::PixelRect>& displays);

// The stored geometry, or nothing when an entry is missing or its size is not positive.
std::optional<Engine::PixelRect> ReadRememberedWindow(Engine::Preferences& store);
void RememberWindow(Engine::Preferences& store, const Engine::PixelRect& window);

}  // namespace App
