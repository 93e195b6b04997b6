#include "platform/base/FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// Longer than any number the game's files or command line hold; the rest of a longer one is
// left unread, as if the number ended there.
constexpr std::ptrdiff_t LONGEST_NUMBER = 64;

bool StartsLikeNumber(const char* first, const char* last) {
    return first != last && *first != '+' && !std::isspace(static_cast<unsigned char>(*first));
}

// Where strtod must stop reading: from_chars reads "0x10" as 0 followed by "x10", where strtod
// would read a hexadecimal number.
const char* DecimalEnd(const char* first, const char* last) {
    const char* digits = *first == '-' ? first + 1 : first;
    const bool hex = last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    return hex ? digits + 1 : last;
}

float ParseDecimal(const char* text, char** end, float) { return std::strtof(text, end); }
double ParseDecimal(const char* text, char** end, double) { return std::strtod(text, end); }

template <typename Number>
std::from_chars_result ReadDecimal(const char* first, const char* last, Number& value) {
    if (!StartsLikeNumber(first, last)) return {first, std::errc::invalid_argument};
    char text[LONGEST_NUMBER + 1];
    const std::ptrdiff_t length = std::min(DecimalEnd(first, last) - first, LONGEST_NUMBER);
    std::copy(first, first + length, text);
    text[length] = '\0';
    char* end = nullptr;
    errno = 0;
    // The game never changes the C locale, so '.' is the decimal point.
    const Number parsed = ParseDecimal(text, &end, Number{});
    if (end == text) return {first, std::errc::invalid_argument};
    // strtod also flags a result that underflowed to a subnormal, which from_chars reads fine.
    const bool outOfRange = errno == ERANGE && (parsed == 0 || !std::isfinite(parsed));
    if (outOfRange) return {first + (end - text), std::errc::result_out_of_range};
    value = parsed;
    return {first + (end - text), std::errc()};
}

}  // namespace

std::from_chars_result FloatFromCharsWithStrtod(const char* first, const char* last, float& value) {
    return ReadDecimal(first, last, value);
}

std::from_chars_result FloatFromCharsWithStrtod(const char* first, const char* last, double& value) {
    return ReadDecimal(first, last, value);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return FloatFromCharsWithStrtod(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return FloatFromCharsWithStrtod(first, last, value);
}

#endif

}  // namespace Engine
