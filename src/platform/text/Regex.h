// A compiled regular expression over UTF-8 text (PCRE2's 8-bit library, which stays inside
// Regex.cpp). Rich text finds its placeholders and links with it. Compile a pattern once and
// keep it: compiling is the costly part, matching reuses the compiled form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace RegexOptions {
constexpr uint32_t NONE = 0;
constexpr uint32_t DOT_ALL = 1u << 0;  // "." also matches line breaks (single-line mode)
}  // namespace RegexOptions

// One match: group 0 is the whole match, groups 1.. the pattern's capture groups. Offsets are
// bytes of the subject; a group that took no part in the match has start == end == npos.
struct RegexMatch {
    struct Span {
        size_t start = std::string_view::npos;
        size_t end = std::string_view::npos;
    };
    std::vector<Span> groups;

    size_t Start() const { return groups.front().start; }
    size_t End() const { return groups.front().end; }
    // The text of group `index` inside `subject` (the string that was searched); empty when the
    // group did not take part or does not exist.
    std::string_view Group(std::string_view subject, size_t index) const;
};

class Regex {
public:
    // Compiles `pattern` with `options` (RegexOptions bits). A pattern that does not compile
    // logs one line naming it and the reason, and then matches nothing.
    explicit Regex(std::string_view pattern, uint32_t options = RegexOptions::NONE);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool IsValid() const { return _code != nullptr; }

    // Every match in `subject`, left to right, none overlapping (after an empty match the
    // search goes on one byte later). A matching error (such as PCRE2's backtracking limit)
    // logs one line and ends the list where it happened.
    std::vector<RegexMatch> Matches(std::string_view subject) const;

private:
    struct Code;
    std::string _pattern;
    std::unique_ptr<Code> _code;  // null when the pattern did not compile
};

}  // namespace Engine
