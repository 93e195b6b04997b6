// Regular expressions on PCRE2's 8-bit API. The subject is searched as bytes: the patterns the
// game uses are delimited by ASCII characters, so their matches never split a UTF-8 sequence.
#include "platform/text/Regex.h"

#include "platform/base/Log.h"

// pcre2.h needs this defined before it is included; it maps the generic pcre2_ names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Engine {
namespace {

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    // PCRE2 returns a negative number for a code it has no text for, in which case the bare number
    // is reported.
    const int length = pcre2_get_error_message(code, buffer, sizeof(buffer));
    return length > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length))
                      : "error " + std::to_string(code);
}

// Frees the match data of one Matches call however it ends.
struct MatchData {
    // Sized from the pattern, the match data has room for all its capture groups. Creation gives
    // null when memory runs out, which Matches checks.
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};

}  // namespace

// Owns the compiled pattern.
struct Regex::Code {
    explicit Code(pcre2_code* code) : compiled(code) {}
    ~Code() { pcre2_code_free(compiled); }
    Code(const Code&) = delete;
    Code& operator=(const Code&) = delete;
    pcre2_code* compiled;
};

// The bounds are checked against the `subject` passed in, so a shorter string than the one
// searched yields an empty view instead of an exception from substr.
std::string_view RegexMatch::Group(std::string_view subject, size_t index) const {
    if (index >= groups.size()) return {};
    const Span& span = groups[index];
    if (span.start == std::string_view::npos || span.end > subject.size() || span.start > span.end) return {};
    return subject.substr(span.start, span.end - span.start);
}

Regex::Regex(std::string_view pattern, uint32_t options) : _pattern(pattern) {
    // No UTF flag is set, so "." consumes one byte: a two-byte character such as é takes two of
    // them.
    uint32_t flags = 0;
    if (options & RegexOptions::DOT_ALL) flags |= PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error,
                                         &errorOffset, nullptr);
    if (!compiled) {
        Log::Write("Regular expression \"" + _pattern + "\" does not compile at " + std::to_string(errorOffset) + ": " +
                   ErrorText(error));
        return;
    }
    _code = std::make_unique<Code>(compiled);
}

// Defined here, where Code is a complete type; the unique_ptr in the header could not delete it
// there.
Regex::~Regex() = default;

std::vector<RegexMatch> Regex::Matches(std::string_view subject) const {
    std::vector<RegexMatch> matches;
    if (!_code) return matches;
    const MatchData match(_code->compiled);
    if (!match.data) {
        Log::Write("Regular expression \"" + _pattern + "\": no memory to match");
        return matches;
    }
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    size_t at = 0;
    // `<=` lets a pattern that can match nothing do so at the very end of the subject.
    while (at <= subject.size()) {
        // Passes the whole subject with a start offset rather than a shortened string, so
        // lookbehind and "^" see the text before `at` and offsets count from the subject's start.
        const int result = pcre2_match(_code->compiled, text, subject.size(), at, 0, match.data, nullptr);
        // No match is itself a negative result, so it has to be told apart before the error test
        // below.
        if (result == PCRE2_ERROR_NOMATCH) break;
        if (result < 0) {
            Log::Write("Regular expression \"" + _pattern + "\" stopped matching: " + ErrorText(result));
            break;
        }
        const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.data);
        const uint32_t pairs = pcre2_get_ovector_count(match.data);
        RegexMatch found;
        found.groups.resize(pairs);
        for (uint32_t i = 0; i < pairs; ++i) {
            // A skipped group keeps the npos pair that resize gave it.
            if (offsets[2 * i] == PCRE2_UNSET) continue;
            found.groups[i] = {offsets[2 * i], offsets[2 * i + 1]};
        }
        // Stepping past an empty match keeps the loop from finding it again forever. "x*" on "axb"
        // matches at 0 (empty), 1-2, 2 (empty) and 3 (empty), then `at` becomes 4 and the loop
        // ends. This must come before `found` is moved from.
        at = found.End() > found.Start() ? found.End() : found.End() + 1;
        matches.push_back(std::move(found));
    }
    return matches;
}

}  // namespace Engine
