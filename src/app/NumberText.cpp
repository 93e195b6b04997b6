/*
 * Accepts text only when the conversion uses all of it: "1.5s" stops with `ptr` short of `end` and
 * gives nothing.
 */
#include "app/NumberText.h"

#include "platform/base/FloatText.h"

#include <cmath>

namespace App {

std::optional<double> ParseFiniteNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = Engine::FloatFromChars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace App
