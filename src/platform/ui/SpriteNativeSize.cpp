// Reading the size a picture file declares: the SVG root element's width and height or
// viewBox, or a PNG header; cached per file.
#include "platform/ui/SpriteNativeSize.h"

#include "platform/base/FloatText.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace Engine {
namespace {

// Enough of a file to hold an SVG root element after a comment, or a PNG header.
constexpr size_t HEAD_BYTES = 4096;

// Reads the number at the start of `text` and ignores what follows, so "24px" gives 24. Zero,
// negative and non-finite values count as no number.
std::optional<float> ParseNumber(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == ',')) ++start;
    float value = 0.0f;
    const auto result = FloatFromChars(text.data() + start, text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value) || value <= 0.0f) return std::nullopt;
    return value;
}

// The value of attribute `name` in `element`, if present (a whole-word match).
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // The character before must be white space, so a search for "width" passes over
        // "stroke-width" and goes on to the next match.
        const bool wordStart = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' || element[at - 1] == '\t');
        size_t cursor = at + name.size();
        if (!wordStart || cursor >= element.size() || element[cursor] != '=') continue;
        ++cursor;
        if (cursor >= element.size() || (element[cursor] != '"' && element[cursor] != '\'')) continue;
        const char quote = element[cursor];
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = element.find(quote, cursor + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(cursor + 1, end - cursor - 1);
    }
    return std::nullopt;
}

// Takes the size from the last two numbers: "0 0 48 24" gives 48 by 24. The origin may be zero or
// negative, as only the size is checked.
std::optional<Vec2> ViewBoxSize(std::string_view viewBox) {
    // "minX minY width height": skip the first two numbers.
    float numbers[4] = {};
    const char* cursor = viewBox.data();
    const char* end = viewBox.data() + viewBox.size();
    for (float& number : numbers) {
        while (cursor < end && (*cursor == ' ' || *cursor == ',')) ++cursor;
        const auto result = FloatFromChars(cursor, end, number);
        if (result.ec != std::errc()) return std::nullopt;
        // The next number is read from where this one ended; the loop above it then skips the
        // separators.
        cursor = result.ptr;
    }
    // Written as a negated comparison so that NaN is rejected too, since every ordered comparison
    // with NaN is false.
    if (!(numbers[2] > 0.0f) || !(numbers[3] > 0.0f)) return std::nullopt;
    return Vec2{numbers[2], numbers[3]};
}

// Returns at most HEAD_BYTES bytes. A shorter file is cut to the count really read, and one that
// cannot be opened gives an empty string, which both parsers turn down.
std::string ReadHead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(HEAD_BYTES, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// Where the root <svg ...> element starts, skipping comments; npos when there is none.
size_t FindSvgElement(std::string_view svg) {
    for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        if (svg.substr(at, 4) == "<!--") {
            // Comments are jumped as a whole, so an "<svg" written inside one is not taken for the
            // root. A comment with no end in the text means no root is found.
            const size_t end = svg.find("-->", at + 4);
            if (end == std::string_view::npos) return std::string_view::npos;
            // This is the '>' of "-->", and the loop's next search starts one past it.
            at = end + 2;
            continue;
        }
        // The character after the name must end it, so a longer element name that begins with
        // "svg" does not match. At the end of the text '\0' stands in and fails the test.
        const char after = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (svg.substr(at, 4) == "<svg" && (after == ' ' || after == '\n' || after == '\t' || after == '\r' || after == '>')) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<Vec2> SpriteNativeSize::FromSvgText(std::string_view svg) {
    const size_t start = FindSvgElement(svg);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view element = svg.substr(start, end - start);
    const auto width = Attribute(element, "width");
    const auto height = Attribute(element, "height");
    // Width and height count only as a pair; if either is absent or unusable, the viewBox decides.
    if (width && height) {
        const auto w = ParseNumber(*width);
        const auto h = ParseNumber(*height);
        // ParseNumber would read "100%" as 100, so percentages are turned away here. With width
        // and height both "100%" and a viewBox of "0 0 48 24", the result is 48 by 24.
        if (w && h && width->find('%') == std::string_view::npos && height->find('%') == std::string_view::npos) {
            return Vec2{*w, *h};
        }
    }
    if (const auto viewBox = Attribute(element, "viewBox")) return ViewBoxSize(*viewBox);
    return std::nullopt;
}

std::optional<Vec2> SpriteNativeSize::FromPngHeader(std::string_view bytes) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The height field occupies bytes 20 to 23, so 24 bytes are the least that the reads below
    // need.
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i) {
        if (static_cast<unsigned char>(bytes[i]) != SIGNATURE[i]) return std::nullopt;
    }
    auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // The first byte is the most significant: 0, 0, 1, 0 gives 256. The cast keeps bytes from
        // 0x80 up from being sign-extended where char is signed, which would fill the higher bits
        // with ones.
        for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Vec2> SpriteNativeSize::Of(std::string_view path) {
    // The transparent comparator lets find take the string_view without building a string.
    static std::map<std::string, std::optional<Vec2>, std::less<>> cache;
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<Vec2> size;
    if (const auto file = Resources::FilePath(path)) {
        const std::string head = ReadHead(*file);
        size = FromPngHeader(head);
        if (!size) size = FromSvgText(head);
        if (!size) Log::Write("Picture declares no size: " + std::string(path));
    }
    // An empty result is stored too, so a file with no size is read and logged once. A file that
    // changes later keeps its first answer.
    cache.emplace(std::string(path), size);
    return size;
}

}  // namespace Engine
