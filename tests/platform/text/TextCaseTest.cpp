// Letter case for the shipped languages: special rules (ß, Turkish i, final sigma), whole
// alphabets of each block in both directions, and title case.
#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// A row shared by the three tests below. The language is a tag such as "tr" or "tr-TR" and decides
// the special rules.
struct Case {
    std::string name;
    std::string language;
    std::string input;
    std::string expected;
};

void RunCases(const std::vector<Case>& cases,
              const std::function<std::string(std::string_view, std::string_view)>& convert) {
    // The conversions take the text first and the language second, the reverse of the field order
    // in Case. Both are strings, so a swap would compile and convert the language tag instead.
    for (const Case& c : cases) EXPECT_EQ(convert(c.input, c.language), c.expected) << c.name;
}

TEST(TextCase, UpperCase) {
    // The result can have more letters than the input: the six letters of "Straße" become the
    // seven of "STRASSE", so converting in place letter by letter would not do. A partner may also
    // lie in another block: ÿ is Latin-1 while Ÿ is not. Both σ and ς become Σ.
    RunCases(
        {
            {"German sharp s becomes SS", "de", "Straße", "STRASSE"},
            {"capital sharp s stays", "de", "ẞ", "ẞ"},
            {"Russian", "ru", "Привет, мир! Ёлка", "ПРИВЕТ, МИР! ЁЛКА"},
            {"Ukrainian", "uk", "ґанок, їжак, єнот і ще", "ҐАНОК, ЇЖАК, ЄНОТ І ЩЕ"},
            {"Turkish dotted and dotless i", "tr", "iı", "İI"},
            {"Turkish with a region", "tr-TR", "istanbul", "İSTANBUL"},
            {"dotted and dotless i elsewhere", "en", "iı", "II"},
            {"Polish", "pl", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
            {"French, Spanish, Portuguese", "fr", "garçon élève mañana ação", "GARÇON ÉLÈVE MAÑANA AÇÃO"},
            {"Latin-1 letters", "en", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ"},
            {"Latin Extended-A letters", "en", "āăąćĉċčďđēĕėęěĝğġģĥħĩīĭįĳĵķĺļľŀłńņňŋōŏőœŕŗřśŝşšţťŧũūŭůűųŵŷźżž",
             "ĀĂĄĆĈĊČĎĐĒĔĖĘĚĜĞĠĢĤĦĨĪĬĮĲĴĶĹĻĽĿŁŃŅŇŊŌŎŐŒŔŖŘŚŜŞŠŢŤŦŨŪŬŮŰŲŴŶŹŻŽ"},
            {"Greek with accents and final sigma", "el", "αβγδεζηθικλμνξοπρστυφχψω άέήίόύώϊϋ ς",
             "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ ΆΈΉΊΌΎΏΪΫ Σ"},
            {"Cyrillic alphabet", "ru", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
            {"signs, digits and other scripts pass through", "en", "a1+€ ✓ 日本", "A1+€ ✓ 日本"},
            {"markup is upper-cased like any text", "en", "<b>x</b>", "<B>X</B>"},
        },
        TextCase::ToUpper);
}

TEST(TextCase, LowerCase) {
    RunCases(
        {
            {"Turkish dotless and dotted capital I", "tr", "Iİ", "ıi"},
            {"the same letters elsewhere", "en", "Iİ", "ii"},
            {"final sigma at word ends only", "el", "ΟΔΟΣ ΣΟΦΟΣ, ΣΑΣ.", "οδος σοφος, σας."},
            {"a lone sigma is not final", "el", "Σ", "σ"},
            {"Greek accented capitals", "el", "ΆΈΉΊΌΎΏΪΫ", "άέήίόύώϊϋ"},
            {"Russian", "ru", "ПРИВЕТ, МИР! ЁЛКА", "привет, мир! ёлка"},
            {"Ukrainian", "uk", "ҐАНОК, ЇЖАК, ЄНОТ І", "ґанок, їжак, єнот і"},
            {"Polish", "pl", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
            {"Latin-1 capitals", "en", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ", "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ"},
            {"capital sharp s", "de", "GROẞ", "groß"},
        },
        TextCase::ToLower);
}

TEST(TextCase, TitleCase) {
    // Just the start of each word changes and the rest is left alone, so "LP" stays as it is and
    // "iPhone" becomes "IPhone". A hyphen or bracket starts a new word, an apostrophe does not.
    // Dutch raises both letters of a leading ij, and Turkish raises i to İ.
    RunCases(
        {
            {"first letter of each word", "en", "hello big world", "Hello Big World"},
            {"other letters keep their case", "en", "LP mode iPhone", "LP Mode IPhone"},
            {"apostrophes stay inside words", "fr", "l'été don't", "L'été Don't"},
            {"Dutch ij digraph", "nl", "ijsje eten", "IJsje Eten"},
            {"ij elsewhere", "en", "ijsje", "Ijsje"},
            {"Turkish dotted i", "tr", "istanbul izmir", "İstanbul İzmir"},
            {"words after digits and punctuation", "en", "level 2-hard (new)", "Level 2-Hard (New)"},
            {"Cyrillic", "ru", "новая игра", "Новая Игра"},
        },
        TextCase::ToTitle);
}

}  // namespace
