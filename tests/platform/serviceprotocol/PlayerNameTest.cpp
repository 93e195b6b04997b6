// The player-name rule as players meet it: names in many scripts, the characters and lengths it
// refuses, malformed UTF-8, and what an OS account name turns into.
#include "platform/serviceprotocol/PlayerName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::ServiceProtocol::IsValidPlayerName;
using Engine::ServiceProtocol::SanitizePlayerName;

// Two tables check the player-name rule from both sides: the first feeds names straight to the
// validator, the second turns raw account names into player names and compares the exact result.
// The second loop also passes each result back to the validator, which ties the two functions
// together: whatever sanitizing returns must itself be an acceptable name. Long names are built by
// repeating one UTF-8 piece, so a limit in characters can be told from one in bytes.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(PlayerName, AcceptsLettersOfEveryScriptAndRefusesWhatTheRuleLeavesOut) {
    struct Case {
        const char* what;
        std::string name;
        bool valid;
    };
    // Length is counted in code points: 24 times "Ж" is 48 bytes and passes, 25 times fails. A
    // combining mark is fine after a letter but not as the first character. The NUL row passes its
    // length, 5, because a string built from a plain literal would end at the NUL and test only
    // "An". Literals such as "\xcc\x81" "Anna" are split because a hex escape would otherwise
    // swallow the "A" as another digit.
    const Case cases[] = {
        {"plain latin", "Anna", true},
        {"digits and every allowed mark", "Jo_e-2.0 O'Neil", true},
        {"a single character", "x", true},
        {"a single digit", "7", true},
        {"cyrillic", "Дмитрий Соколов", true},
        {"greek", "Ελένη", true},
        {"turkish dotted and dotless i", "İpek Işık", true},
        {"accents as precomposed letters", "José Núñez", true},
        {"an accent as a combining mark", "Jose\xcc\x81", true},
        {"devanagari with its vowel signs", "हिन्दी", true},
        {"chinese", "王小明", true},
        {"arabic", "محمد", true},
        {"24 latin letters", Repeat("a", 24), true},
        {"24 cyrillic letters (48 bytes)", Repeat("Ж", 24), true},
        {"25 latin letters", Repeat("a", 25), false},
        {"25 cyrillic letters", Repeat("Ж", 25), false},
        {"empty", "", false},
        {"only a space", " ", false},
        {"leading space", " Anna", false},
        {"trailing space", "Anna ", false},
        {"a tab inside", "An\tna", false},
        {"a line break at the end", "Anna\n", false},
        {"a NUL byte inside", std::string("An\0na", 5), false},
        {"DEL", "Anna\x7f", false},
        {"a C1 control", "Anna\xc2\x85", false},
        {"an emoji", "Anna \xf0\x9f\x98\x80", false},
        {"a zero-width joiner", "An\xe2\x80\x8dna", false},
        {"a no-break space inside", "An\xc2\xa0na", false},
        {"a combining mark first", "\xcc\x81" "Anna", false},
        {"symbols", "Anna@home", false},
        {"markup", "<b>Anna</b>", false},
        {"a superscript digit", "Anna\xc2\xb2", false},
        {"overlong slash", "An\xc0\xafna", false},
        {"overlong three-byte A", "\xe0\x81\x81nna", false},
        {"a surrogate", "An\xed\xa0\x80na", false},
        {"past U+10FFFF", "An\xf4\x90\x80\x80na", false},
        {"a cut sequence", "Anna\xd0", false},
        {"a stray continuation byte", "An\x80na", false},
        {"latin-1 bytes", "Jos\xe9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidPlayerName(c.name), c.valid) << c.what;
}

TEST(PlayerName, SanitizingMakesAValidNameFromAnAccountNameOrGivesPlayer) {
    struct Case {
        const char* what;
        std::string raw;
        std::string name;
    };
    // The order of steps shows in the row of 23 letters plus " bcd": cutting to 24 code points
    // leaves the space last, so the end has to be trimmed after the cut, giving 23 letters. In
    // "Jos\xe9 \xc0\xaf" "Berg" the broken lead byte \xe9 must go without taking the space behind
    // it, or the words would run together.
    const Case cases[] = {
        {"a valid name stays", "Anna Berg", "Anna Berg"},
        {"spaces at both ends trimmed", "  Anna  ", "Anna"},
        {"runs of spaces and tabs become one space", "Anna \t\n Berg", "Anna Berg"},
        {"disallowed characters dropped", "anna@host!", "annahost"},
        {"emoji dropped", "\xf0\x9f\x98\x80 Anna \xf0\x9f\x98\x80", "Anna"},
        {"invalid bytes dropped", "Jos\xe9 \xc0\xaf" "Berg", "Jos Berg"},
        {"a leading combining mark dropped", "\xcc\x81" "Anna", "Anna"},
        {"cut to 24 code points", Repeat("Ж", 30), Repeat("Ж", 24)},
        {"a space that would end the name dropped", Repeat("a", 23) + " bcd", Repeat("a", 23)},
        {"non-latin names kept", "  Ελένη\tΠαππά ", "Ελένη Παππά"},
        {"empty gives the default", "", "Player"},
        {"nothing usable gives the default", "@#$ \xf0\x9f\x98\x80\t", "Player"},
    };
    for (const Case& c : cases) {
        const std::string name = SanitizePlayerName(c.raw);
        EXPECT_EQ(name, c.name) << c.what;
        // Holds for the default "Player" too, so callers get a usable name even from empty input.
        EXPECT_TRUE(IsValidPlayerName(name)) << c.what;
    }
}

}  // namespace
