// Numbers as the command line and scripts write them: plain decimal text that must make up the
// whole word ("0.5", "-3", "1e-45"; not "+1", " 1", "0x10" or "1.5s"). Both readers use these, so
// an option and a script line accept the same numbers.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace App {

// A finite number that fits a double; nothing for anything else, "nan" and "inf" included.
std::optional<double> ParseFiniteNumber(std::string_view text);

// A whole number that fits T; nothing for anything else (a fraction, an overflow).
template <std::integral T>
std::optional<T> ParseWholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace App
