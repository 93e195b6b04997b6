// Decoding rules every text user relies on: one character per code point, one U+FFFD per
// malformed byte, byte offsets that point at each character's first byte.
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// Each case pairs the bytes with the characters and the start offsets expected from them. "ß€😀"
// takes 2, 3 and 4 bytes, so its characters start at 0, 2 and 5. The malformed cases show that
// replacement goes byte by byte and not by sequence: the cut-off "\xE2\x82" gives two U+FFFD, at
// offsets 1 and 2.
TEST(Utf8, DecodesAndCountsCharacters) {
    struct Case {
        std::string name;
        std::string input;
        std::u32string expected;
        std::vector<uint32_t> offsets;
    };
    const std::vector<Case> cases = {
        {"empty", "", U"", {}},
        {"ascii", "ab", U"ab", {0, 1}},
        {"two, three and four byte forms", "ß€😀", U"ß€😀", {0, 2, 5}},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz", {0, 1, 2}},
        {"cut-off sequence at the end", "a\xE2\x82", U"a\uFFFD\uFFFD", {0, 1, 2}},
        {"lead byte followed by ascii", "\xC3z", U"\uFFFDz", {0, 1}},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", {0, 1}},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {0, 1, 2}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", {0, 1, 2, 3}},
        {"invalid lead bytes", "\xFF\xFE", U"\uFFFD\uFFFD", {0, 1}},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        std::vector<uint32_t> offsets;
        Utf8::DecodeInto(c.input, decoded, &offsets);
        EXPECT_EQ(decoded, c.expected) << c.name;
        EXPECT_EQ(offsets, c.offsets) << c.name;
        // The count has to agree with the decoder on malformed bytes too, so a caller can size a
        // buffer or a limit by it.
        EXPECT_EQ(Utf8::CodePointCount(c.input), c.expected.size()) << c.name;
    }
}

TEST(Utf8, EncodeRoundTripsValidTextAndReplacesInvalidCodePoints) {
    const std::string text = "Größe мир Σς 😀";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // A surrogate and the first value past U+10FFFF have no UTF-8 form; both come out as EF BF BD,
    // the encoding of U+FFFD.
    EXPECT_EQ(Utf8::Encode(U"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

}  // namespace
