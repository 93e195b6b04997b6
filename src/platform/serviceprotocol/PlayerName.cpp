// The name rule on PCRE2's Unicode properties, so "a letter of any script" means what the
// Unicode database says and not a table of our own. PCRE2's UTF mode also refuses every
// malformed sequence (overlong forms, surrogates, values past U+10FFFF, cut sequences).
#include "platform/serviceprotocol/PlayerName.h"

#include "platform/serviceprotocol/ServiceLimits.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cassert>
#include <cstdint>
#include <memory>

namespace Engine::ServiceProtocol {
namespace {

// A letter, a digit or one of the punctuation marks names may use; a combining mark only after
// something it can sit on; a space never at either end. \z, not $: $ also matches before a
// final line break.
constexpr std::string_view NAME_PATTERN =
    R"(\A[\p{L}\p{Nd}_.'-](?:[\p{L}\p{M}\p{Nd} _.'-]*[\p{L}\p{M}\p{Nd}_.'-])?\z)";
// One code point a name may hold somewhere.
constexpr std::string_view KEPT_PATTERN = R"(\A[\p{L}\p{M}\p{Nd} _.'-]\z)";
// One code point that separates words in an account name: any space or control character.
constexpr std::string_view SEPARATOR_PATTERN = R"(\A[\p{Z}\p{Cc}]\z)";

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using CompiledPattern = std::unique_ptr<pcre2_code, CodeDeleter>;

CompiledPattern Compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    CompiledPattern code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                       PCRE2_UTF | PCRE2_UCP, &error, &errorOffset, nullptr));
    assert(code && "the name patterns are constants that compile");
    return code;
}

// True when all of `text` matches `pattern`; false for invalid UTF-8. Safe from any thread:
// each call has its own match data.
bool MatchesWhole(const pcre2_code* pattern, std::string_view text) {
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(pattern, nullptr);
    if (!match) return false;
    const int result =
        pcre2_match(pattern, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match, nullptr);
    pcre2_match_data_free(match);
    return result >= 0;
}

const pcre2_code* NamePattern() {
    static const CompiledPattern pattern = Compile(NAME_PATTERN);
    return pattern.get();
}

const pcre2_code* KeptPattern() {
    static const CompiledPattern pattern = Compile(KEPT_PATTERN);
    return pattern.get();
}

const pcre2_code* SeparatorPattern() {
    static const CompiledPattern pattern = Compile(SEPARATOR_PATTERN);
    return pattern.get();
}

// The byte length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not
// one (a stray continuation byte, an overlong form, a surrogate, a cut sequence...).
size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<uint8_t>(text[i]) & 0xC0) != 0x80) return 0;
    }
    const auto second = static_cast<uint8_t>(text[1]);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong three-byte form
    if (lead == 0xED && second > 0x9F) return 0;  // a surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong four-byte form
    if (lead == 0xF4 && second > 0x8F) return 0;  // past U+10FFFF
    return length;
}

size_t CountCodePoints(std::string_view validUtf8) {
    size_t count = 0;
    for (const char byte : validUtf8) {
        if ((static_cast<uint8_t>(byte) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
    // A cheap bound first: 24 code points are at most 96 bytes.
    if (name.empty() || name.size() > 4 * MAX_PLAYER_NAME_LENGTH) return false;
    return MatchesWhole(NamePattern(), name) && CountCodePoints(name) <= MAX_PLAYER_NAME_LENGTH;
}

std::string SanitizePlayerName(std::string_view raw) {
    std::string name;
    size_t codePoints = 0;
    bool spacePending = false;
    while (!raw.empty() && codePoints < MAX_PLAYER_NAME_LENGTH) {
        const size_t length = SequenceLength(raw);
        if (length == 0) {
            raw.remove_prefix(1);
            continue;
        }
        const std::string_view character = raw.substr(0, length);
        raw.remove_prefix(length);
        if (character == " " || MatchesWhole(SeparatorPattern(), character)) {
            spacePending = !name.empty();
            continue;
        }
        if (!MatchesWhole(KeptPattern(), character)) continue;
        if (name.empty() && !IsValidPlayerName(character)) continue;  // a mark with nothing to sit on
        if (spacePending) {
            if (codePoints + 2 > MAX_PLAYER_NAME_LENGTH) break;  // no room for the space and a word after it
            name += ' ';
            ++codePoints;
            spacePending = false;
        }
        name += character;
        ++codePoints;
    }
    return IsValidPlayerName(name) ? name : std::string(DEFAULT_PLAYER_NAME);
}

}  // namespace Engine::ServiceProtocol
