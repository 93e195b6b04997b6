// Regular expressions: all matches left to right with their groups, the single-line option,
// lazy groups, groups that took no part, empty matches, and a pattern that does not compile.
#include "platform/text/Regex.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Regex;
using Engine::RegexOptions::DOT_ALL;

// Every match written as its groups joined by "|", one string per match.
std::vector<std::string> Found(const Regex& regex, std::string_view subject) {
    std::vector<std::string> found;
    // Matches hands back byte offsets rather than text, so each group is cut out of the same
    // subject that was searched. Passing another string here would read the wrong bytes.
    for (const Engine::RegexMatch& match : regex.Matches(subject)) {
        std::string groups;
        for (size_t i = 0; i < match.groups.size(); ++i) {
            // Group 0 is the whole match and takes no separator. A group that took no part still
            // adds its "|", which is why "a(x)?b" on "ab" is written as "ab|" and not as "ab".
            if (i > 0) groups += "|";
            groups += std::string(match.Group(subject, i));
        }
        found.push_back(groups);
    }
    return found;
}

TEST(Regex, FindsEveryMatchWithItsGroups) {
    struct Case {
        std::string name;
        std::string pattern;
        uint32_t options;
        std::string subject;
        std::vector<std::string> found;
    };
    // The last case pins how empty matches advance: "x*" finds no x in "ab" but matches emptily at
    // offsets 0, 1 and 2, the end included, giving three empty strings.
    const std::vector<Case> cases = {
        {"two matches in order", "<a href=([^>\\n\\s]+)>(.*?)(</a>)", 0, "x <a href=p>one</a> y <a href=q>two</a>",
         {"<a href=p>one</a>|p|one|</a>", "<a href=q>two</a>|q|two|</a>"}},
        {"lazy group stops at the first closing tag", "<b>(.*?)</b>", 0, "<b>1</b><b>2</b>", {"<b>1</b>|1", "<b>2</b>|2"}},
        {"without the option a dot stops at a line break", "<b>(.*?)</b>", 0, "<b>1\n2</b>", {}},
        {"single-line: a dot also matches a line break", "<b>(.*?)</b>", DOT_ALL, "<b>1\n2</b>", {"<b>1\n2</b>|1\n2"}},
        {"no match", "zzz", 0, "abc", {}},
        {"a group that took no part is empty", "a(x)?b", 0, "ab", {"ab|"}},
        {"multi-byte text around and inside a match", "<b>(.*?)</b>", 0, "Ж<b>ёж</b>Ж", {"<b>ёж</b>|ёж"}},
        {"empty matches move on one byte", "x*", 0, "ab", {"", "", ""}},
    };
    for (const Case& c : cases) {
        const Regex regex(c.pattern, c.options);
        // Some cases expect an empty list, which a pattern that failed to compile would also give,
        // so validity is checked on its own.
        EXPECT_TRUE(regex.IsValid()) << c.name;
        EXPECT_EQ(Found(regex, c.subject), c.found) << c.name;
    }
}

TEST(Regex, OffsetsAreBytesOfTheSubject) {
    const Regex regex("<b>(.*?)</b>");
    const std::string subject = "Ж<b>ёж</b>";
    const std::vector<Engine::RegexMatch> matches = regex.Matches(subject);
    ASSERT_EQ(matches.size(), 1u);
    // Ж takes two bytes in UTF-8, so the match starts at 2. The three bytes of "<b>" then put
    // group 1 at 5. End is one past the last byte, hence equal to the subject's size here.
    EXPECT_EQ(matches[0].Start(), 2u);
    EXPECT_EQ(matches[0].End(), subject.size());
    EXPECT_EQ(matches[0].groups[1].start, 5u);
}

TEST(Regex, APatternThatDoesNotCompileLogsAndMatchesNothing) {
    TestSupport::LogGuard log;
    // Registered before the Regex is built, so that a message logged while the pattern compiles is
    // already expected.
    log.Expect("Regular expression \"(unclosed\" does not compile");
    const Regex regex("(unclosed");
    EXPECT_FALSE(regex.IsValid());
    // The subject repeats the pattern's own text, so a search that fell back to plain text would
    // find it and fail here.
    EXPECT_TRUE(regex.Matches("(unclosed").empty());
}

}  // namespace
