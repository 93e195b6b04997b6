// The "#RRGGBB[AA]" colour text: what is read, what is refused, and what the writer gives back.
#include "platform/base/HexColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using Engine::Color;

TEST(HexColor, ReadsBothFormsInEitherCaseAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    // Each pair of digits is one channel: 88 is 8 * 16 + 8 = 136, and CC is 204. The refused rows
    // vary the hash, the digit count and the characters one at a time.
    const Case cases[] = {
        {"#FF8800", Color::FromRgba8(255, 136, 0)},
        {"#ff8800", Color::FromRgba8(255, 136, 0)},
        {"#1B2233CC", Color::FromRgba8(27, 34, 51, 204)},
        {"#00000000", Color::FromRgba8(0, 0, 0, 0)},
        {"FF8800", std::nullopt},
        {"#FF880", std::nullopt},
        {"#FF88001", std::nullopt},
        {"#FF8800CC0", std::nullopt},
        {"#FFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF 800", std::nullopt},
        {"#FF88\xc3\xa9", std::nullopt},  // a letter outside ASCII in place of the last two digits
        {"", std::nullopt},
    };
    // Comparing optionals covers both outcomes: a refused text must give nullopt, a read one the
    // exact colour.
    for (const Case& c : cases) EXPECT_EQ(Engine::ParseHexColor(c.text), c.color) << "text: " << c.text;
}

TEST(HexColor, WritesUpperCaseWithAlphaClampedAndRoundedAndReadsBack) {
    struct Case {
        Color color;
        const char* text;
    };
    // In the second row 1.5 clamps to FF, -0.2 to 00, and 0.5 * 255 = 127.5 rounds up to 128,
    // which is 80. In the last, NaN is written as 00 and 0.999 * 255 = 254.7 rounds to FF.
    const Case cases[] = {
        {Color::FromRgba8(27, 34, 51, 204), "#1B2233CC"},
        {{1.5f, -0.2f, 0.5f, 1.0f}, "#FF0080FF"},
        {{0.0f, 0.0f, 0.0f, 0.0f}, "#00000000"},
        {{std::nanf(""), 0.999f, 0.001f, 1.0f}, "#00FF00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::HexColorText(c.color), c.text);
        const std::optional<Color> back = Engine::ParseHexColor(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // Texts are compared, not colours, because clamping and rounding lose the original value.
        EXPECT_EQ(Engine::HexColorText(*back), c.text) << "a written colour reads back to the same text";
    }
}

}  // namespace
