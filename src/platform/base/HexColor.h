// Colours written as text, "#RRGGBB" or "#RRGGBBAA" (two hexadecimal digits a channel, either
// case, alpha 255 when left out): the form scene files, data assets and rich-text tags use.
#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The colour `text` spells, or nothing when it is not exactly one of the two forms.
std::optional<Color> ParseHexColor(std::string_view text);

// "#RRGGBBAA" in upper case, each channel clamped to 0..1 and rounded to the nearest step.
std::string HexColorText(Color color);

}  // namespace Engine
