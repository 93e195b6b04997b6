// Layout of real text with the DejaVu fonts: four vertices per character, collapsed markup,
// colours, wrapping, alignment, placeholders, sizes, spacing, scale and kerning.
#include "platform/text/TextLayout.h"

#include "TextTestFonts.h"
#include "platform/base/Random.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Tolerance for pure layout arithmetic in canvas units. Checks that involve the drawn shape of a
// glyph use wider ones of their own.
constexpr float EPSILON = 0.001f;

// The test framework builds a new fixture for each test, so settings changed in one test and
// glyphs added to the atlas do not carry over to the next.
class TextLayoutTest : public ::testing::Test {
protected:
    // Must stay declared before _layout, whose initialiser takes the library's atlas. Members are
    // built in declaration order and destroyed in reverse, so the atlas also outlives the layout.
    FontLibrary _library;
    TextLayout _layout{_library.Atlas()};
    TextLayoutSettings _settings;

    void SetUp() override {
        _settings.family = _library.LoadFamily(TextTest::DejaVuPaths());
        // A fatal failure in SetUp keeps the test body from running, so missing fonts are reported
        // once here instead of as many odd measurements.
        ASSERT_TRUE(_settings.family.Face(FontStyle::Normal)->IsLoaded());
        // Later numbers follow from these: a pivot of one half moves vertices by 500 and 100, and
        // the right edge then lies at 500.
        _settings.size = 40.0f;
        _settings.width = 1000.0f;
        _settings.height = 200.0f;
    }

    TextMesh Build(std::string_view text) { return _layout.Build(text, _settings); }

    // Width of `text` on one line, without wrapping.
    float WidthOf(std::string_view text) {
        // A full copy, put back before returning, so a test can measure a text in the middle of
        // its own setup without losing its wrap setting.
        const TextLayoutSettings saved = _settings;
        _settings.wrap = false;
        // Only the first line is measured, so the text should hold no line break. The width leaves
        // out trailing spaces; to measure spaces, put them between letters.
        const float width = Build(text).lines.at(0).width;
        _settings = saved;
        return width;
    }
};

const TextVertex& Corner(const TextMesh& mesh, size_t character, int corner) {
    // Corner 2 of character 1 is vertex 6. The returned reference points into the mesh, so the
    // mesh must outlive it. An index out of range throws and fails the test rather than reading
    // stray memory.
    return mesh.vertices.at(character * 4 + corner);
}

bool IsCollapsed(const TextMesh& mesh, size_t character) {
    // A collapsed character keeps its four vertices, but they share one position and one UV, so
    // the quad has no area and draws nothing. Markup and spaces both end up like this.
    for (int corner = 1; corner < 4; ++corner) {
        if (!(Corner(mesh, character, corner).position == Corner(mesh, character, 0).position)) return false;
        if (!(Corner(mesh, character, corner).uv == Corner(mesh, character, 0).uv)) return false;
    }
    return true;
}

std::string LineText(const std::string& text, const TextLine& line) {
    return text.substr(line.firstCharacter, line.characterCount);  // the tests use ASCII lines
}

TEST_F(TextLayoutTest, FourVerticesPerCharacterForPlainRichAndBrokenMarkup) {
    struct Case {
        std::string name;
        std::string text;
        size_t characters;
        bool richText;
        bool wrap;
    };
    // The counts are code points with markup included: "<b>bold</b>" is 3 + 4 + 4 = 11, although
    // four letters are drawn. Each broken byte counts as one character, as do tabs, carriage
    // returns and line breaks. The malformed literal is split in two because b is a hex digit and
    // would otherwise be read as part of \xfe.
    const std::vector<Case> cases = {
        {"empty", "", 0, true, false},
        {"plain", "Hello", 5, true, false},
        {"multi-byte letters", "Grüße, мир, Σίσυφος 😀", 21, true, false},
        {"bold", "<b>bold</b>", 11, true, false},
        {"colour", "<color=#ff0000>x</color>", 24, true, false},
        {"placeholder", "a<quad name=[coin] size=40 width=1 />b", 38, true, false},
        {"unclosed tag", "broken <b>tag", 13, true, false},
        {"stray closing tag", "</i>stray", 9, true, false},
        {"angle brackets only", "<<<>>>", 6, true, false},
        {"line breaks", "line\nbreak\n", 11, true, false},
        {"malformed UTF-8", "a\xff\xfe" "b", 4, true, false},
        {"markup drawn as typed", "<b>bold</b>", 11, false, false},
        {"wrapped narrow", "several words that wrap <color=red>often</color> here", 53, true, true},
        {"tabs and control characters", "a\tb\r\n\x01", 6, true, false},
    };
    // Narrow enough to force breaks in the wrapped case. The other cases have wrapping off, so the
    // width does not split their lines.
    _settings.width = 120.0f;
    for (const Case& c : cases) {
        _settings.richText = c.richText;
        _settings.wrap = c.wrap;
        const TextMesh mesh = Build(c.text);
        EXPECT_EQ(mesh.vertices.size(), 4 * c.characters) << c.name;
        // These three are fatal because the loops below rely on the arrays having this length.
        ASSERT_EQ(mesh.CharacterCount(), c.characters) << c.name;
        ASSERT_EQ(mesh.firstVertex.size(), c.characters) << c.name;
        ASSERT_EQ(mesh.byteOffsets.size(), c.characters) << c.name;
        size_t covered = 0;
        for (const TextLine& line : mesh.lines) {
            // Lines must tile the text: each starts where the one before stopped, so no character,
            // not even a space or a line break, is lost or counted twice.
            EXPECT_EQ(line.firstCharacter, covered) << c.name;
            covered += line.characterCount;
        }
        EXPECT_EQ(covered, c.characters) << c.name;
        for (size_t k = 0; k < c.characters; ++k) EXPECT_EQ(mesh.firstVertex[k], 4 * k) << c.name;
    }
}

TEST_F(TextLayoutTest, MarkupIsCollapsedAndColouredCharactersCarryTheirColour) {
    const std::string text = "a<color=#00FF00>bc</color> d";
    _settings.color = Color::FromRgba8(10, 20, 30);
    const TextMesh mesh = Build(text);
    const size_t b = text.find('b');
    const size_t space = text.find(' ');
    for (size_t k = 0; k < text.size(); ++k) {
        // The drawn characters are a, b, c and d. The tags collapse, and so does the space before
        // d, which has no ink.
        const bool drawn = k == 0 || k == b || k == b + 1 || k == text.size() - 1;
        EXPECT_EQ(IsCollapsed(mesh, k), !drawn) << "character " << k << " '" << text[k] << "'";
        const bool green = k == b || k == b + 1;
        const Color expected = green ? Color::FromRgba8(0, 255, 0) : Color::FromRgba8(10, 20, 30);
        // Colour is compared on drawn characters alone, since on a collapsed quad it has no
        // visible effect.
        if (k == 0 || green || k == text.size() - 1) {
            for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(Corner(mesh, k, corner).color, expected) << k;
        }
    }
    EXPECT_TRUE(IsCollapsed(mesh, space));
    // Character 1 is the '<' of the opening tag. Collapsed markup points at a transparent spot of
    // the atlas, not at some glyph.
    EXPECT_EQ(Corner(mesh, 1, 0).uv, _library.Atlas().TransparentUv());
}

TEST_F(TextLayoutTest, GlyphQuadsRunTopLeftTopRightBottomRightBottomLeft) {
    const TextMesh mesh = Build("H");
    const TextVertex& topLeft = Corner(mesh, 0, 0);
    const TextVertex& topRight = Corner(mesh, 0, 1);
    const TextVertex& bottomRight = Corner(mesh, 0, 2);
    const TextVertex& bottomLeft = Corner(mesh, 0, 3);
    EXPECT_LT(topLeft.position.x, topRight.position.x);
    EXPECT_FLOAT_EQ(topLeft.position.y, topRight.position.y);
    // Positions run upwards, so the top has the larger y, while the texture coordinates below run
    // the other way. Swapping one without the other would draw glyphs upside down.
    EXPECT_GT(topRight.position.y, bottomRight.position.y);
    EXPECT_FLOAT_EQ(bottomRight.position.x, topRight.position.x);
    EXPECT_FLOAT_EQ(bottomLeft.position.x, topLeft.position.x);
    EXPECT_FLOAT_EQ(bottomLeft.position.y, bottomRight.position.y);
    EXPECT_LT(topLeft.uv.x, topRight.uv.x);
    EXPECT_LT(topLeft.uv.y, bottomLeft.uv.y);  // texture rows run downwards
    // A capital H of a 40 unit font is about 29 units tall and sits on the baseline.
    EXPECT_NEAR(topLeft.position.y - bottomLeft.position.y, 29.0f, 1.5f);
    EXPECT_NEAR(bottomLeft.position.y, mesh.lines[0].baseline, 0.5f);
}

TEST_F(TextLayoutTest, WrappingPutsWordsOnTheExpectedLines) {
    struct Case {
        std::string name;
        std::string text;
        std::string fitsOnALine;  // the rectangle is this wide (plus a little)
        std::vector<std::string> lines;
    };
    // Spaces and the line break belong to the line they end, so the expected lines joined together
    // give the input again. Spaces at a break do not count against the width, which lets "aaa    "
    // fit where "aaa" fits. A word is split between characters when it is too long for a line by
    // itself. "aaa bb" leaves no room for "aaa bbb", so each word there gets its own line.
    const std::vector<Case> cases = {
        {"two words per line", "aaa bbb ccc ddd", "aaa bbb", {"aaa bbb ", "ccc ddd"}},
        {"one word per line", "aaa bbb ccc", "aaa bb", {"aaa ", "bbb ", "ccc"}},
        {"spaces hang at the end of a line", "aaa    aaa", "aaa", {"aaa    ", "aaa"}},
        {"long word broken between characters", "abcdefghij", "abcde", {"abcde", "fghij"}},
        {"explicit line breaks", "aaa\nbbb ccc", "aaa bbb ccc", {"aaa\n", "bbb ccc"}},
        {"markup moves with its word", "aaa <b>aaa</b>", "<b>aaa</b>", {"aaa ", "<b>aaa</b>"}},
        {"a trailing line break opens an empty line", "aaa\n", "aaa", {"aaa\n", ""}},
    };
    _settings.wrap = true;
    for (const Case& c : cases) {
        // Measuring the text keeps the cases independent of the font's actual widths. The extra
        // half unit stops rounding from pushing out a text that fits exactly. For the markup case
        // the measured width is that of the bold letters.
        _settings.width = WidthOf(c.fitsOnALine) + 0.5f;
        const TextMesh mesh = Build(c.text);
        std::vector<std::string> lines;
        for (const TextLine& line : mesh.lines) lines.push_back(LineText(c.text, line));
        EXPECT_EQ(lines, c.lines) << c.name;
        // With y upwards, each further line has a smaller baseline.
        for (size_t i = 1; i < mesh.lines.size(); ++i) EXPECT_LT(mesh.lines[i].baseline, mesh.lines[i - 1].baseline);
    }
}

TEST_F(TextLayoutTest, WrappedLinesStayInsideTheRectangle) {
    _settings.wrap = true;
    _settings.width = 230.0f;
    const TextMesh mesh = Build("The quick brown fox jumps over the lazy dog and keeps running far away");
    // Makes sure that wrapping took place at all; on a single line the limits below would not test
    // it.
    EXPECT_GT(mesh.LineCount(), 2u);
    for (const TextLine& line : mesh.lines) EXPECT_LE(line.width, _settings.width + EPSILON);
    // Wider than the check on line widths, because a glyph's ink can reach a little past its
    // advance.
    for (const TextVertex& vertex : mesh.vertices) EXPECT_LE(vertex.position.x, _settings.width + 2.0f);
}

TEST_F(TextLayoutTest, HorizontalAlignmentShiftsEachLine) {
    const std::string text = "Hi\nwide line";
    _settings.width = 500.0f;
    _settings.horizontalAlignment = HorizontalAlignment::Left;
    const TextMesh left = Build(text);
    // The first character of the second line, at index 3, after "Hi" and the line break.
    const size_t w = text.find('w');
    struct Case {
        std::string name;
        HorizontalAlignment alignment;
        float shareOfFreeSpace;
    };
    const std::vector<Case> cases = {
        {"center", HorizontalAlignment::Center, 0.5f},
        {"right", HorizontalAlignment::Right, 1.0f},
    };
    for (const Case& c : cases) {
        _settings.horizontalAlignment = c.alignment;
        const TextMesh aligned = Build(text);
        for (size_t line = 0; line < 2; ++line) {
            const size_t k = line == 0 ? 0 : w;
            const float expectedShift = (500.0f - left.lines[line].width) * c.shareOfFreeSpace;
            EXPECT_NEAR(Corner(aligned, k, 0).position.x - Corner(left, k, 0).position.x, expectedShift, EPSILON)
                << c.name << " line " << line;
        }
    }
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlockInTheRectangle) {
    const std::string text = "one\ntwo";
    _settings.verticalAlignment = VerticalAlignment::Top;
    const TextMesh top = Build(text);
    _settings.verticalAlignment = VerticalAlignment::Middle;
    const TextMesh middle = Build(text);
    _settings.verticalAlignment = VerticalAlignment::Bottom;
    const TextMesh bottom = Build(text);
    // What remains of the height of 200 below the text block. Bottom alignment lowers the
    // baselines by all of it, middle alignment by half.
    const float freeSpace = _settings.height - top.preferredSize.y;
    // With no space left over, the three alignments would coincide and the checks below would
    // prove nothing.
    EXPECT_GT(freeSpace, 0.0f);
    EXPECT_NEAR(top.lines[0].baseline - bottom.lines[0].baseline, freeSpace, EPSILON);
    EXPECT_NEAR(top.lines[0].baseline - middle.lines[0].baseline, freeSpace * 0.5f, EPSILON);
    // Top alignment: the first line's ascender touches the top edge.
    const float ascender = _settings.family.Face(FontStyle::Normal)->Metrics(40.0f).ascender;
    // With the origin at the lower left corner, the top edge lies at y = height, so the baseline
    // is one ascender below it.
    EXPECT_NEAR(top.lines[0].baseline, _settings.height - ascender, EPSILON);
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    _settings.lineSpacing = 1.0f;
    const TextMesh single = Build("a\nb");
    _settings.lineSpacing = 2.0f;
    const TextMesh twice = Build("a\nb");
    const float singleGap = single.lines[0].baseline - single.lines[1].baseline;
    const float lineHeight = _settings.family.Face(FontStyle::Normal)->Metrics(40.0f).lineHeight;
    // A spacing of 1 gives exactly the font's own line height; 2 doubles the distance from
    // baseline to baseline.
    EXPECT_NEAR(singleGap, lineHeight, EPSILON);
    EXPECT_NEAR(twice.lines[0].baseline - twice.lines[1].baseline, 2.0f * singleGap, EPSILON);
}

TEST_F(TextLayoutTest, QuadReservesAnEmptySquareOfItsSize) {
    struct Case {
        std::string name;
        std::string tag;
        float size;
        float width;
    };
    const std::vector<Case> cases = {
        {"square of the font size", "<quad name=[coin] size=40 width=1 />", 40.0f, 40.0f},
        {"larger square", "<quad name=star size=64 width=1 />", 64.0f, 64.0f},
        {"wide box", "<quad name=bar size=20 width=3 />", 20.0f, 60.0f},
    };
    const FontMetrics metrics = _settings.family.Face(FontStyle::Normal)->Metrics(40.0f);
    const TextMesh plain = Build("xx");
    // Where the second x stands with nothing in between. With a quad inserted it must move by
    // exactly the box's width, so the tag's remaining characters may add no advance.
    const float plainSecondX = Corner(plain, 1, 0).position.x;
    for (const Case& c : cases) {
        const std::string text = "x" + c.tag + "x";
        const TextMesh mesh = Build(text);
        // The '<' of the tag sits right after the first x and carries the box.
        const size_t k = 1;
        const size_t after = text.size() - 1;
        EXPECT_NEAR(Corner(mesh, after, 0).position.x - plainSecondX, c.width, EPSILON) << c.name;
        const Vec2 topLeft = Corner(mesh, k, 0).position;
        const Vec2 bottomRight = Corner(mesh, k, 2).position;
        const Vec2 bottomLeft = Corner(mesh, k, 3).position;
        EXPECT_NEAR(bottomRight.x - topLeft.x, c.width, EPSILON) << c.name;
        EXPECT_NEAR(topLeft.y - bottomRight.y, c.size, EPSILON) << c.name;
        EXPECT_EQ(bottomLeft.x, topLeft.x) << c.name;
        EXPECT_EQ(bottomLeft.y, bottomRight.y) << c.name;
        // Unlike collapsed markup the box has a real area, but all four corners share one
        // transparent UV, so it takes up space without showing anything.
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(Corner(mesh, k, corner).uv, _library.Atlas().TransparentUv()) << c.name;
        }
        for (size_t markup = k + 1; markup < after; ++markup) EXPECT_TRUE(IsCollapsed(mesh, markup)) << c.name;
        // The box sits on the line like a letter: centred on the font's ascender-descender span.
        const float boxMiddle = (topLeft.y + bottomLeft.y) * 0.5f - mesh.lines[0].baseline;
        // Descender is signed, so half the sum is the middle of the span: an ascender of 37 and a
        // descender of -9 would put it 14 above the baseline.
        EXPECT_NEAR(boxMiddle, (metrics.ascender + metrics.descender) * 0.5f, EPSILON) << c.name;
    }
}

TEST_F(TextLayoutTest, SizeTagChangesGlyphHeightAndLineHeight) {
    const std::string text = "H<size=80>H</size>H";
    const TextMesh mesh = Build(text);
    // The first H has no '>' before it, so this finds the one inside the size tag.
    const size_t big = text.find(">H") + 1;
    auto height = [&](size_t k) { return Corner(mesh, k, 0).position.y - Corner(mesh, k, 3).position.y; };
    // Rendered glyph heights need not double to the exact unit, hence the wider tolerance.
    EXPECT_NEAR(height(big), 2.0f * height(0), 1.5f);
    EXPECT_FLOAT_EQ(height(text.size() - 1), height(0));
    // One large character is enough to raise the height of the whole line, so the block grows
    // although two of the three letters keep their size.
    EXPECT_GT(mesh.preferredSize.y, Build("HHH").preferredSize.y * 1.8f);
}

TEST_F(TextLayoutTest, GlyphsRenderAtSizeTimesScaleButKeepTheirCanvasSize) {
    _settings.pixelsPerUnit = 1.0f;
    const TextMesh one = Build("H");
    _settings.pixelsPerUnit = 2.5f;
    const TextMesh scaled = Build("H");
    auto canvasHeight = [](const TextMesh& mesh) { return mesh.vertices[0].position.y - mesh.vertices[3].position.y; };
    // Turns the UV span back into texels by multiplying with the page height. Vertex 3 is the
    // bottom left corner and has the larger v, which keeps the result positive.
    auto texelHeight = [&](const TextMesh& mesh) {
        return (mesh.vertices[3].uv.y - mesh.vertices[0].uv.y) * _library.Atlas().Page(mesh.pages[0]).height;
    };
    EXPECT_NEAR(canvasHeight(scaled), canvasHeight(one), 1.0f);
    // Texels per canvas unit must equal the scale: an H of about 29 units covers some 72 texels at
    // 2.5 and 29 at 1. The size on the canvas stays nearly the same, and only the sharpness
    // changes.
    EXPECT_NEAR(texelHeight(scaled) / canvasHeight(scaled), 2.5f, 0.05f);
    EXPECT_NEAR(texelHeight(one) / canvasHeight(one), 1.0f, 0.05f);
    EXPECT_NEAR(scaled.preferredSize.x, one.preferredSize.x, 0.01f);
}

// A text field's caret stands at the line's end: after the last glyph's advance, after
// trailing spaces too (which the drawn width leaves out), moved with the alignment and pivot.
TEST_F(TextLayoutTest, LineEndIsThePenAfterTheLastCharacter) {
    _settings.wrap = false;
    const TextMesh word = Build("Ab");
    const TextMesh spaced = Build("Ab  ");
    ASSERT_EQ(word.lines.size(), 1u);
    // Corner 1 of character 1 is the top right of the b, the right edge of its quad.
    EXPECT_GE(word.lines[0].endX, Corner(word, 1, 1).position.x - EPSILON) << "not before the last glyph's ink";
    EXPECT_NEAR(spaced.lines[0].width, word.lines[0].width, EPSILON);
    // The two spaces are measured between letters because WidthOf drops trailing ones. The
    // neighbouring letters can kern differently with spaces between them, hence the half unit.
    EXPECT_NEAR(spaced.lines[0].endX - word.lines[0].endX, WidthOf("A  b") - WidthOf("Ab"), 0.5f) << "two spaces further";
    // A centred pivot makes the 1000 wide rectangle run from -500 to 500, so the right edge is at
    // 500 rather than 1000.
    _settings.pivot = {0.5f, 0.5f};
    _settings.horizontalAlignment = HorizontalAlignment::Right;
    EXPECT_NEAR(Build("Ab").lines[0].endX, 500.0f, EPSILON) << "right-aligned, the pen ends at the right edge";
    const TextMesh twoLines = Build("Hello\nAb");
    EXPECT_NEAR(twoLines.lines[0].endX, 500.0f, EPSILON) << "a line that ends in a break ends before it";
}

TEST_F(TextLayoutTest, PivotMovesTheOrigin) {
    const TextMesh lowerLeft = Build("Pivot");
    _settings.pivot = {0.5f, 0.5f};
    const TextMesh centred = Build("Pivot");
    // The whole mesh moves as one: half of 1000 to the left and half of 200 down, the same for
    // each vertex.
    for (size_t i = 0; i < lowerLeft.vertices.size(); ++i) {
        EXPECT_NEAR(lowerLeft.vertices[i].position.x - centred.vertices[i].position.x, 500.0f, EPSILON);
        EXPECT_NEAR(lowerLeft.vertices[i].position.y - centred.vertices[i].position.y, 100.0f, EPSILON);
    }
}

TEST_F(TextLayoutTest, RichTextOffDrawsEveryCharacter) {
    _settings.richText = false;
    // No spaces in this text, because a space collapses even with rich text off and would fail the
    // loop below.
    const std::string text = "<b>x</b>";
    const TextMesh mesh = Build(text);
    for (size_t k = 0; k < text.size(); ++k) EXPECT_FALSE(IsCollapsed(mesh, k)) << k;
}

TEST_F(TextLayoutTest, BoldTagUsesTheBoldFace) {
    const TextMesh normal = Build("m");
    const TextMesh bold = Build("<b>m</b>");
    // Tags add no width, so both lines measure just the letter m, and a difference can come only
    // from the face used.
    const float normalWidth = normal.lines[0].width;
    EXPECT_GT(bold.lines[0].width, normalWidth * 1.05f);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    Font& font = *_settings.family.Face(FontStyle::Normal);
    // Stops here if the font has no kerning data, since the sum below would then hold without any
    // pair being pulled together.
    ASSERT_TRUE(font.HasKerning());
    const float kerning = font.Kerning(U'A', U'V', 40.0f);
    EXPECT_LT(kerning, 0.0f);
    // Kerning is applied once, between the two letters, and being negative it makes the pair
    // narrower than its parts.
    EXPECT_NEAR(WidthOf("AV"), WidthOf("A") + WidthOf("V") + kerning, EPSILON);
}

// Random mixes of tags, tag fragments, letters, line breaks and broken UTF-8 with random
// settings: every text must keep one quad per character with finite positions and UVs on
// an existing page.
TEST_F(TextLayoutTest, RandomMarkupKeepsOneQuadPerCharacter) {
    // Whole tags are mixed with pieces that may or may not join into one, such as "<size="
    // followed by "20>". "\xe2\x82" is the start of a three-byte sequence with its last byte cut
    // off.
    const std::vector<std::string> pieces = {
        "<b>", "</b>", "<i>", "</i>", "<color=red>", "</color>", "<color=#12345678>", "<size=", "20>", "</size>",
        "<size=300%>", "<quad name=x size=30 width=1 />", "<quad", " size=", "/>", " ", "  ", "\n", "\t", "word",
        "a", "W", "ß", "мир", "Σ", "<", ">", "/", "=", "#", "\xff", "\xe2\x82", "😀", "\r\n",
    };
    const HorizontalAlignment horizontal[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                              HorizontalAlignment::Right};
    const VerticalAlignment vertical[] = {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom};
    // A fixed seed gives the same texts and settings on each run, so a failing round can be
    // repeated.
    Random random(20261223);
    // One mesh is reused for all rounds, so data left over from a longer text would show up as a
    // wrong vertex count.
    TextMesh mesh;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int count = random.Range(0, 40);
        // The upper bound of the integer Range is exclusive, so the size of the list can be passed
        // as it is. Likewise Range(0, 2) == 1 is true about half the time and Range(0, 4) != 0
        // about three times in four.
        for (int i = 0; i < count; ++i) text += pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))];
        _settings.wrap = random.Range(0, 2) == 1;
        _settings.richText = random.Range(0, 4) != 0;
        // Widths near zero are wanted: not even one letter fits then, and wrapping still has to
        // move forward and finish.
        _settings.width = random.Range(0.0f, 400.0f);
        _settings.size = random.Range(1.0f, 90.0f);
        _settings.lineSpacing = random.Range(0.5f, 2.0f);
        _settings.pixelsPerUnit = random.Range(0.25f, 3.0f);
        _settings.horizontalAlignment = horizontal[random.Range(0, 3)];
        _settings.verticalAlignment = vertical[random.Range(0, 3)];
        _layout.Build(text, _settings, mesh);

        // The expected count comes from the decoder, which settles how many characters a run of
        // broken bytes makes. Failures are fatal and print the text that caused them.
        ASSERT_EQ(mesh.vertices.size(), 4 * Utf8::CodePointCount(text)) << text;
        for (const TextVertex& vertex : mesh.vertices) {
            ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y)) << text;
            ASSERT_TRUE(vertex.uv.x >= 0.0f && vertex.uv.x <= 1.0f && vertex.uv.y >= 0.0f && vertex.uv.y <= 1.0f)
                << text;
        }
        // A page index beyond the atlas would make a renderer look up a texture that does not
        // exist.
        for (uint32_t page : mesh.pages) ASSERT_LT(page, _library.Atlas().PageCount()) << text;
    }
}

TEST_F(TextLayoutTest, ByteOffsetsPointAtEachCharacterInTheInput) {
    const TextMesh mesh = Build("aß€😀");
    // The characters take 1, 2, 3 and 4 bytes in UTF-8, so they start at 0, 1, 1 + 2 = 3 and 3 + 3
    // = 6.
    EXPECT_EQ(mesh.byteOffsets, (std::vector<uint32_t>{0, 1, 3, 6}));
}

TEST_F(TextLayoutTest, AtlasVersionChangesOnlyForNewGlyphs) {
    // A reference to the atlas the layout fills, so each later read sees its current state. The
    // meshes returned below are dropped, as just their effect on the atlas matters.
    const GlyphAtlas& atlas = _library.Atlas();
    Build("Hello <b>world</b>");
    const uint64_t afterFirst = atlas.Version();
    const size_t glyphs = atlas.GlyphCount();
    Build("Hello <b>world</b>");
    // The order is new, but each letter appears in the same face and size as before, so nothing
    // has to be added.
    Build("<b>world</b> Hello");
    EXPECT_EQ(atlas.Version(), afterFirst);
    EXPECT_EQ(atlas.GlyphCount(), glyphs);
    // The exclamation mark is the one glyph not seen so far, and it alone must move the version
    // on.
    Build("Hello!");
    EXPECT_GT(atlas.Version(), afterFirst);
}

}  // namespace
