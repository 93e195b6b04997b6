// Looks at a laid-out screen as a player would and lists what is wrong with it: a text whose
// lines do not fit its box (cut off, wider or taller than the box, a word broken across lines,
// wrapped in a box made for one line, smaller than the smallest readable size) or that runs past
// the card it is drawn on, a text without a font style preset, a button (or text field) smaller
// than a finger, two that overlap, a label running under a button it is not part of, or anything
// outside the visible game area.
#pragma once

#include "platform/ui/UiAffine.h"

#include <string>
#include <vector>

namespace Engine {
class UiDrawList;
}

namespace ScreenCheck {

// The smallest button side and text size a player can use comfortably, canvas units of the
// 1080 x 1920 reference layout.
constexpr float MIN_TOUCH_TARGET = 120.0f;
constexpr float MIN_TEXT_SIZE = 36.0f;

// Every problem of the screen in `drawList` (laid out and built for this frame), one line each,
// naming the object; `visible` is the part of the screen the game shows, pixels.
std::vector<std::string> Inspect(const Engine::UiDrawList& drawList, const Engine::ScreenBox& visible);

}  // namespace ScreenCheck
