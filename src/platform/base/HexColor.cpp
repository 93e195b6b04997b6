// Reading and writing the "#RRGGBB[AA]" colour text.
#include "platform/base/HexColor.h"

#include <cstdio>

namespace Engine {
namespace {

// The value 0 to 15 of one digit, or -1, which ParseHexColor checks before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give i = 0 to 2, so alpha keeps its 255; nine give i = 3 as well.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "8F" gives 8 * 16 + 15 = 143.
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
}

std::string HexColorText(Color color) {
    // Nine characters and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Color::Channel8(color.r), Color::Channel8(color.g),
                  Color::Channel8(color.b), Color::Channel8(color.a));
    return text;
}

}  // namespace Engine
