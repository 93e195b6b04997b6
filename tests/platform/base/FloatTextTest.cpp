/*
 * Runs the strtod-based reader and std::from_chars over the same texts and compares error code,
 * characters used and value. Read turns one call into a Reading, and ExpectSame compares two of
 * them. The from_chars side serves as the expected answer, so the table holds only inputs.
 */
#include "platform/base/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Reading {
    std::errc error;
    std::ptrdiff_t used;
    double value;
};

template <typename Number, typename Reader>
Reading Read(const std::string& text, Reader reader) {
    Number value = -7;  // left alone on failure
    const std::from_chars_result result = reader(text.data(), text.data() + text.size(), value);
    // The used length is 3 for "1.5abc" and 0 when no number is found. Widening float to double is
    // exact, so the cast hides no difference.
    return {result.ec, result.ptr - text.data(), static_cast<double>(value)};
}

void ExpectSame(const Reading& strtodReading, const Reading& fromChars, const std::string& text) {
    EXPECT_EQ(strtodReading.error, fromChars.error) << text;
    EXPECT_EQ(strtodReading.used, fromChars.used) << text;
    // NaN never equals itself, so an equality check would fail even when both readers agree.
    if (std::isnan(fromChars.value)) {
        EXPECT_TRUE(std::isnan(strtodReading.value)) << text;
    } else {
        EXPECT_EQ(strtodReading.value, fromChars.value) << text;
    }
}

// The strtod-based reading the web build uses must read every number as std::from_chars does.
TEST(FloatText, StrtodReadingMatchesFromChars) {
    // Plain strtod would skip the space in " 1", accept "+1" and read "0x10" as 16, while
    // from_chars refuses the first two and reads just the "0" of the third. "1e39" overflows float
    // but fits double.
    const char* cases[] = {"1.5",  "-2",  "0",    "-0.0", ".5",     "5.",    "1e3",   "2.5E-3", "1.5abc", "1e400",
                           "-1e400", "1e-45", "1e-400", "3.4e38", "1e39", " 1",  "+1",    "0x10",   "abc",    "",
                           "-",    "inf", "-inf", "nan",  "1,5",    "12 34", "1e",    "1e+",    "007"};
    for (const std::string text : cases) {
        ExpectSame(Read<float>(text, [](auto... a) { return Engine::FloatFromCharsWithStrtod(a...); }),
                   Read<float>(text, [](auto... a) { return std::from_chars(a...); }), text);
        ExpectSame(Read<double>(text, [](auto... a) { return Engine::FloatFromCharsWithStrtod(a...); }),
                   Read<double>(text, [](auto... a) { return std::from_chars(a...); }), text);
    }
}

}  // namespace
