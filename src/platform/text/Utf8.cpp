// UTF-8 decoding with one U+FFFD per malformed byte (overlong forms, surrogates, values
// above U+10FFFF and cut-off sequences are malformed), and the matching encoder.
#include "platform/text/Utf8.h"

namespace Engine::Utf8 {
namespace {

// Converts between UTF-8 bytes and code points without keeping state between calls. DecodeOne does
// the checking: LeadByteInfo takes the length, payload bits and smallest legal value from the
// first byte, then DecodeOne shifts in six bits per continuation byte. DecodeInto and
// CodePointCount both advance by the length it returns, which keeps their counts equal. Encode
// passes each code point through Append.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct DecodedStep {
    char32_t codePoint;
    size_t length;  // bytes consumed, at least 1
};

// Length of the sequence a lead byte announces and the smallest value it may encode.
bool LeadByteInfo(unsigned char lead, size_t& length, char32_t& value, char32_t& minimum) {
    if (lead < 0x80) {
        length = 1, value = lead, minimum = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // Reached by a continuation byte (80..BF) standing where a lead byte should be, and by
        // F8..FF.
        return false;
    }
    return true;
}

DecodedStep DecodeOne(std::string_view text, size_t at) {
    // Length 1, not the announced length, so decoding resumes at the very next byte: E2 82 41
    // gives U+FFFD for E2, another for the stray 82, then 'A'.
    const DecodedStep malformed{REPLACEMENT_CHARACTER, 1};
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (!LeadByteInfo(static_cast<unsigned char>(text[at]), length, value, minimum)) return malformed;
    // Must precede the loop, which reads up to text[at + length - 1].
    if (at + length > text.size()) return malformed;
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return malformed;
        value = (value << 6) | (byte & 0x3F);
    }
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must
    // reach. F4 90 80 80 gives 0x110000, just over the limit.
    if (value < minimum || value > 0x10FFFF || isSurrogate) return malformed;
    return {value, length};
}

}  // namespace

void DecodeInto(std::string_view text, std::u32string& out, std::vector<uint32_t>* byteOffsets) {
    size_t at = 0;
    while (at < text.size()) {
        const DecodedStep step = DecodeOne(text, at);
        out.push_back(step.codePoint);
        if (byteOffsets) byteOffsets->push_back(static_cast<uint32_t>(at));
        at += step.length;
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // A code point consumes at least one byte, so the byte count is an upper bound and the pushes
    // need no reallocation.
    out.reserve(text.size());
    DecodeInto(text, out);
    return out;
}

void Append(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC splits into 2, 02 and 2C here, written as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    // Only a minimum: code points from 0x80 up take two to four bytes and may make the string
    // grow.
    out.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) Append(out, codePoint);
    return out;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += DecodeOne(text, at).length) ++count;
    return count;
}

}  // namespace Engine::Utf8
