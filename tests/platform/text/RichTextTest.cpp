// Which characters of a marked-up text are drawn, and with which format. Roles are written
// as one letter per character: T drawn text, m markup (collapsed), P placeholder box.
#include "platform/text/RichText.h"

#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// The channels differ from one another and from the tag colours used below, so a swapped channel
// or a leaked tag colour shows up in a comparison.
const Color BASE_COLOR{0.2f, 0.3f, 0.4f, 1.0f};

// The format that characters outside tags keep. Its size of 40 is also the base for percentages: a
// quad of 50% outside a size tag comes out as 20.
CharacterFormat BaseFormat() {
    CharacterFormat base;
    base.color = BASE_COLOR;
    base.size = 40.0f;
    return base;
}

// The text is decoded first, so the result has one format per code point, not per byte. The tests
// index it with offsets from std::string::find, which works because their texts are ASCII.
std::vector<CharacterFormat> Parse(std::string_view text, const NamedColors& colors = NamedColors::Standard()) {
    std::vector<CharacterFormat> formats;
    RichText::Parse(Utf8::Decode(text), BaseFormat(), colors, formats);
    return formats;
}

std::string Roles(const std::vector<CharacterFormat>& formats) {
    std::string roles;
    for (const CharacterFormat& format : formats) {
        // Whatever is neither Text nor Markup is written as P, so a new role would need its own
        // letter here to be told apart from a placeholder.
        roles.push_back(format.role == CharacterRole::Text ? 'T' : format.role == CharacterRole::Markup ? 'm' : 'P');
    }
    return roles;
}

std::string Markup(size_t count) { return std::string(count, 'm'); }

TEST(RichText, MarksWellFormedPairedTagsAndDrawsEverythingElseAsTyped) {
    struct Case {
        std::string name;
        std::string text;
        std::string roles;
    };
    // A tag counts as markup when it is well formed and has its partner; otherwise its characters
    // stay drawn text. In "<b>a<b>b</b>c" the closing tag pairs with the nearer opening one, so
    // the first "<b>" remains visible. A quad needs no partner: its first character carries the
    // box and the rest collapses, so the 36 characters of the coin quad give one P and 35 m.
    const std::vector<Case> cases = {
        {"plain text", "plain", "TTTTT"},
        {"bold pair", "<b>x</b>", "mmmTmmmm"},
        {"colour name pair", "<color=red>r</color>", Markup(11) + "T" + Markup(8)},
        {"hex colour pair", "<color=#FF8800>o</color>", Markup(15) + "T" + Markup(8)},
        {"size pair", "<size=30>s</size>", Markup(9) + "T" + Markup(7)},
        {"quad placeholder", "a<quad name=[coin] size=40 width=1 />b", std::string("TP") + Markup(35) + "T"},
        {"quad without space before the slash", "<quad size=40/>", std::string("P") + Markup(14)},
        {"opening tag never closed", "a<b>b", "TTTTT"},
        {"stray closing tag", "a</b>b", "TTTTTT"},
        {"unknown tag", "<colour=red>x</colour>", std::string(22, 'T')},
        {"colour name not in the table", "<color=teal>x</color>", std::string(21, 'T')},
        {"bad hex colour", "<color=#GG0000>x</color>", std::string(24, 'T')},
        {"upper-case tag names are not markup", "<B>x</B>", "TTTTTTTT"},
        {"size must be a positive number", "<size=-3>x</size><size=abc>y</size>", std::string(35, 'T')},
        {"quad without size", "<quad name=x />", std::string(15, 'T')},
        {"comparison signs", "a < b > c", "TTTTTTTTT"},
        {"'<' before a tag", "<<b>x</b>", "TmmmTmmmm"},
        {"unclosed outer tag, closed inner tag", "<b>a<b>b</b>c", "TTTTmmmTmmmmT"},
        {"crossed pairs still pair per tag name", "<b><i>x</b></i>", "mmmmmmTmmmmmmmm"},
        {"cut-off tag at the end", "x<color=red", std::string(11, 'T')},
    };
    for (const Case& c : cases) EXPECT_EQ(Roles(Parse(c.text)), c.roles) << c.name;
}

TEST(RichText, TagsChangeColourSizeAndEmphasisOfTheCharactersTheyEnclose) {
    // Each letter sits one level deeper than the one before: b has the colour, c adds the size, d
    // adds bold, and e stands after all the closing tags.
    const std::string text = "a<color=#FF000080>b<size=20>c<b>d</b></size></color>e";
    const std::vector<CharacterFormat> formats = Parse(text);
    const CharacterFormat& a = formats[0];
    // Searching for '>' plus the letter skips letters inside tags: a plain search for "c" would
    // land in "<color". The +1 steps from the '>' to the letter itself.
    const CharacterFormat& b = formats[text.find(">b") + 1];
    const CharacterFormat& c = formats[text.find(">c") + 1];
    const CharacterFormat& d = formats[text.find(">d") + 1];
    const CharacterFormat& e = formats.back();
    // The last two hex digits of #FF000080 are alpha, and 0x80 is 128.
    const Color halfRed = Color::FromRgba8(255, 0, 0, 128);

    EXPECT_EQ(a.color, BASE_COLOR);
    EXPECT_EQ(b.color, halfRed);
    EXPECT_FLOAT_EQ(b.size, 40.0f);
    EXPECT_EQ(c.color, halfRed);
    EXPECT_FLOAT_EQ(c.size, 20.0f);
    EXPECT_EQ(c.style, FontStyle::Normal);
    EXPECT_EQ(d.style, FontStyle::Bold);
    EXPECT_FLOAT_EQ(d.size, 20.0f);
    // With all tags closed, colour, size and style must be back at the base values, not at those
    // of the last tag closed.
    EXPECT_EQ(e.color, BASE_COLOR);
    EXPECT_FLOAT_EQ(e.size, 40.0f);
    EXPECT_EQ(e.style, FontStyle::Normal);
}

TEST(RichText, NestedColoursReturnToTheOuterColourAndEmphasisCombines) {
    const std::string text = "<color=blue>a<color=red>b</color>c</color><b><i>d</i></b>";
    const std::vector<CharacterFormat> formats = Parse(text);
    EXPECT_EQ(formats[text.find('a')].color, Color::FromRgba8(0, 0, 255));
    EXPECT_EQ(formats[text.find(">b") + 1].color, Color::FromRgba8(255, 0, 0));
    // c follows the inner closing tag but is still inside the outer pair, so it must return to
    // blue. Going straight back to the base colour would fail here.
    EXPECT_EQ(formats[text.find(">c") + 1].color, Color::FromRgba8(0, 0, 255));
    EXPECT_EQ(formats[text.find(">d") + 1].style, FontStyle::BoldAndItalic);
}

TEST(RichText, PlaceholderSizeAndWidth) {
    struct Case {
        std::string name;
        std::string text;
        float size;
        float width;
    };
    // Width is a factor on the size, so size 30 with width 2 gives a box 60 wide, and a missing
    // width counts as 1. A percentage refers to the text size at that spot: 50% is 20 in the base
    // text but 40 inside a size tag of 80. A name may contain a space without ending the
    // attributes after it.
    const std::vector<Case> cases = {
        {"square", "<quad name=[coin] size=40 width=1 />", 40.0f, 40.0f},
        {"twice as wide", "<quad name=x size=30 width=2 />", 30.0f, 60.0f},
        {"percent of the text size", "<quad size=50% />", 20.0f, 20.0f},
        {"percent of a size tag", "<size=80><quad size=50% /></size>", 40.0f, 40.0f},
        {"name with a space", "<quad name=big coin size=12.5 width=1 />", 12.5f, 12.5f},
    };
    for (const Case& c : cases) {
        const std::vector<CharacterFormat> formats = Parse(c.text);
        // The box belongs to the '<' of the quad, which is not at index 0 when a size tag comes
        // first: "<size=80>" moves it to 9.
        const size_t at = c.text.find("<quad");
        ASSERT_EQ(formats[at].role, CharacterRole::Placeholder) << c.name;
        EXPECT_FLOAT_EQ(formats[at].placeholderSize, c.size) << c.name;
        EXPECT_FLOAT_EQ(formats[at].placeholderWidth, c.width) << c.name;
    }
}

TEST(RichText, CallerColourNamesAddToAndOverrideTheStandardOnes) {
    // Two names are set by hand, yet "white" must still resolve, so a default-constructed table
    // has to know the standard names too.
    NamedColors colors;
    colors.Set("Gold", Color::FromRgba8(255, 214, 39));
    colors.Set("red", Color::FromRgba8(246, 89, 55));
    // Names are looked up without regard to case, in both directions: "Gold" is found as "gold"
    // and "red" as "RED". The quotes around "white" are not part of the name.
    const std::string text = "<color=gold>g</color><color=RED>r</color><color=\"white\">w</color>";
    const std::vector<CharacterFormat> formats = Parse(text, colors);
    EXPECT_EQ(formats[text.find(">g") + 1].color, Color::FromRgba8(255, 214, 39));
    EXPECT_EQ(formats[text.find(">r") + 1].color, Color::FromRgba8(246, 89, 55));
    EXPECT_EQ(formats[text.find(">w") + 1].color, Color::FromRgba8(255, 255, 255));
}

}  // namespace
