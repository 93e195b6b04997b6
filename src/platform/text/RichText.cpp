// Markup parsing in three passes: find the well-formed tags, pair opening and closing tags
// per tag name, then walk the text with a stack per attribute to give every character its
// format. Unpaired tags never enter the walk, so they are drawn as typed.
#include "platform/text/RichText.h"

#include "platform/base/HexColor.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <optional>

namespace Engine::RichText {
namespace {

enum class TagKind : uint8_t { Bold, Italic, Color, Size, Quad };
constexpr size_t PAIRED_KINDS = 4;  // every kind but Quad has opening and closing tags

// A number as markup writes it: digits with an optional fraction, optionally a percentage.
struct Amount {
    float value = 0.0f;
    bool percent = false;

    float Resolve(float relativeTo) const { return percent ? relativeTo * value / 100.0f : value; }
};

struct Tag {
    size_t start = 0;  // index of '<'
    size_t end = 0;    // index after '>'
    TagKind kind = TagKind::Bold;
    bool closing = false;
    bool paired = false;
    Color color;
    Amount size;
    float width = 1.0f;
};

// Largest amount accepted: far above any text size, small enough to keep layout finite.
constexpr float MAX_AMOUNT = 100000.0f;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::u32string_view text, std::u32string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

std::u32string_view Unquoted(std::u32string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Amount> ParseAmount(std::u32string_view text) {
    Amount amount;
    if (!text.empty() && text.back() == '%') {
        amount.percent = true;
        text.remove_suffix(1);
    }
    double value = 0.0;
    double scale = 1.0;
    bool inFraction = false;
    bool digitAfterDot = false;
    for (char32_t c : text) {
        if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (IsDigit(c)) {
            if (inFraction) {
                scale /= 10.0;
                value += (c - '0') * scale;
                digitAfterDot = true;
            } else {
                value = value * 10.0 + (c - '0');
            }
            if (value > MAX_AMOUNT) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    const bool hasDigits = inFraction ? digitAfterDot : !text.empty();
    if (!hasDigits) return std::nullopt;
    amount.value = static_cast<float>(value);
    return amount;
}

std::optional<Color> ParseColor(std::u32string_view value, const NamedColors& colors) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') return ParseHexColor(Utf8::Encode(value));
    return colors.Find(value);
}

// The attributes of a <quad .../> tag after "quad": "key=value" words separated by spaces;
// a word without '=' continues the previous value (names may hold spaces).
bool ParseQuadAttributes(std::u32string_view attributes, Tag& tag) {
    std::u32string_view key;
    size_t valueStart = 0;
    size_t valueEnd = 0;
    bool hasSize = false;
    auto finishAttribute = [&]() {
        if (key.empty()) return true;
        const std::u32string_view value = Unquoted(attributes.substr(valueStart, valueEnd - valueStart));
        if (key == U"size") {
            const std::optional<Amount> size = ParseAmount(value);
            if (!size) return false;
            tag.size = *size;
            hasSize = true;
        } else if (key == U"width") {
            const std::optional<Amount> width = ParseAmount(value);
            if (!width || width->percent) return false;
            tag.width = width->value;
        }
        return true;
    };
    size_t at = 0;
    while (at < attributes.size()) {
        if (attributes[at] == ' ') {
            ++at;
            continue;
        }
        size_t wordEnd = attributes.find(U' ', at);
        if (wordEnd == std::u32string_view::npos) wordEnd = attributes.size();
        const std::u32string_view word = attributes.substr(at, wordEnd - at);
        const size_t equals = word.find(U'=');
        if (equals != std::u32string_view::npos && equals > 0) {
            if (!finishAttribute()) return false;
            key = word.substr(0, equals);
            valueStart = at + equals + 1;
        } else if (key.empty()) {
            return false;  // a word before any attribute
        }
        valueEnd = wordEnd;
        at = wordEnd;
    }
    return finishAttribute() && hasSize;
}

// Recognises the text between '<' and '>' as a tag.
std::optional<Tag> ParseTag(std::u32string_view content, const NamedColors& colors) {
    Tag tag;
    if (content == U"b" || content == U"/b") {
        tag.kind = TagKind::Bold;
    } else if (content == U"i" || content == U"/i") {
        tag.kind = TagKind::Italic;
    } else if (content == U"/color") {
        tag.kind = TagKind::Color;
    } else if (content == U"/size") {
        tag.kind = TagKind::Size;
    } else if (StartsWith(content, U"color=")) {
        const std::optional<Color> color = ParseColor(content.substr(6), colors);
        if (!color) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *color;
    } else if (StartsWith(content, U"size=")) {
        const std::optional<Amount> size = ParseAmount(Unquoted(content.substr(5)));
        if (!size || size->value <= 0.0f) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = *size;
    } else if (StartsWith(content, U"quad ") && content.back() == '/') {
        tag.kind = TagKind::Quad;
        if (!ParseQuadAttributes(content.substr(5, content.size() - 6), tag)) return std::nullopt;
        return tag;
    } else {
        return std::nullopt;
    }
    tag.closing = content.front() == '/';
    return tag;
}

// Every well-formed tag in text order. Linear: a '<' inside a candidate restarts the search
// there, and no tag can be found once no '>' is left.
std::vector<Tag> FindTags(std::u32string_view text, const NamedColors& colors) {
    std::vector<Tag> tags;
    size_t at = text.find(U'<');
    while (at != std::u32string_view::npos) {
        const size_t stop = text.find_first_of(U"<>", at + 1);
        if (stop == std::u32string_view::npos) break;
        if (text[stop] == '<') {
            at = stop;
            continue;
        }
        std::optional<Tag> tag = ParseTag(text.substr(at + 1, stop - at - 1), colors);
        if (tag) {
            tag->start = at;
            tag->end = stop + 1;
            tags.push_back(*tag);
        }
        at = text.find(U'<', stop + 1);
    }
    return tags;
}

// Marks the tags that take part: every <quad/>, and opening and closing tags that pair up.
void PairTags(std::vector<Tag>& tags) {
    std::vector<size_t> open[PAIRED_KINDS];
    for (size_t i = 0; i < tags.size(); ++i) {
        Tag& tag = tags[i];
        if (tag.kind == TagKind::Quad) {
            tag.paired = true;
        } else if (!tag.closing) {
            open[static_cast<size_t>(tag.kind)].push_back(i);
        } else if (!open[static_cast<size_t>(tag.kind)].empty()) {
            std::vector<size_t>& stack = open[static_cast<size_t>(tag.kind)];
            tags[stack.back()].paired = true;
            tag.paired = true;
            stack.pop_back();
        }
    }
}

// The format in force while walking the text.
class FormatState {
public:
    explicit FormatState(const CharacterFormat& base) : _base(base) {}

    void Apply(const Tag& tag) {
        switch (tag.kind) {
        case TagKind::Bold: _bold += tag.closing ? -1 : 1; break;
        case TagKind::Italic: _italic += tag.closing ? -1 : 1; break;
        case TagKind::Color:
            if (tag.closing) {
                _colors.pop_back();
            } else {
                _colors.push_back(tag.color);
            }
            break;
        case TagKind::Size:
            if (tag.closing) {
                _sizes.pop_back();
            } else {
                _sizes.push_back(std::min(tag.size.Resolve(Size()), MAX_AMOUNT));
            }
            break;
        case TagKind::Quad: break;
        }
    }

    float Size() const { return _sizes.empty() ? _base.size : _sizes.back(); }

    CharacterFormat Current(CharacterRole role) const {
        CharacterFormat format;
        format.color = _colors.empty() ? _base.color : _colors.back();
        format.size = Size();
        format.style = WithEmphasis(_base.style, _bold > 0, _italic > 0);
        format.role = role;
        return format;
    }

private:
    const CharacterFormat& _base;
    int _bold = 0;
    int _italic = 0;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

void Parse(std::u32string_view text, const CharacterFormat& base, const NamedColors& colors,
           std::vector<CharacterFormat>& out) {
    CharacterFormat plain = base;
    plain.role = CharacterRole::Text;
    out.assign(text.size(), plain);
    if (text.find(U'<') == std::u32string_view::npos) return;

    std::vector<Tag> tags = FindTags(text, colors);
    PairTags(tags);
    FormatState state(base);
    size_t next = 0;  // where the characters after the previous tag start
    for (const Tag& tag : tags) {
        if (!tag.paired) continue;
        const CharacterFormat before = state.Current(CharacterRole::Text);
        for (size_t i = next; i < tag.start; ++i) out[i] = before;
        state.Apply(tag);
        const CharacterFormat markup = state.Current(CharacterRole::Markup);
        for (size_t i = tag.start; i < tag.end; ++i) out[i] = markup;
        if (tag.kind == TagKind::Quad) {
            CharacterFormat& placeholder = out[tag.start];
            placeholder.role = CharacterRole::Placeholder;
            placeholder.placeholderSize = std::min(tag.size.Resolve(state.Size()), MAX_AMOUNT);
            placeholder.placeholderWidth = placeholder.placeholderSize * tag.width;
        }
        next = tag.end;
    }
    const CharacterFormat after = state.Current(CharacterRole::Text);
    for (size_t i = next; i < text.size(); ++i) out[i] = after;
}

}  // namespace Engine::RichText
