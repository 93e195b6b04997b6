// Reads a decimal floating-point number from text the way std::from_chars does (no leading
// space or '+', no hex, no locale), also on standard libraries whose from_chars reads integers
// only (the web toolchain's).
#pragma once

#include <charconv>

namespace Engine {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The same reading built on strtod, which FloatFromChars uses where from_chars cannot read
// floating point; public so the desktop tests hold it to std::from_chars.
std::from_chars_result FloatFromCharsWithStrtod(const char* first, const char* last, float& value);
std::from_chars_result FloatFromCharsWithStrtod(const char* first, const char* last, double& value);

}  // namespace Engine
