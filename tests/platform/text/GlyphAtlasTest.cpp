// The atlas renders each glyph once, reports pixel changes through its version and the rows
// they touched, keeps glyphs apart on its pages, fills room on earlier pages before adding one,
// and keeps texel (0, 0) transparent.
#include "platform/text/GlyphAtlas.h"

#include "TextTestFonts.h"
#include "platform/text/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// Glyphs are requested from a small atlas, and its pages, versions and uv rectangles are then
// inspected to see where the pixels went. The helpers turn uv rectangles back into whole texels,
// so placement can be compared exactly. Version numbers act as bookmarks: a test notes one, adds
// glyphs and asks which rows changed since. Several tests hold references to earlier glyphs while
// adding more, so the atlas has to keep those references valid as it grows.
class GlyphAtlasTest : public ::testing::Test {
protected:
    Font _font{TextTest::DejaVuPaths().normal};

    // A fatal failure in SetUp skips the test body, so a missing font file gives one clear message
    // with its path.
    void SetUp() override { ASSERT_TRUE(_font.IsLoaded()) << _font.Path(); }
};

// Coverage is one byte per texel, stored row by row. The cast comes before the multiplication so
// that the index is computed in size_t.
uint8_t AlphaAt(const AtlasPage& page, int x, int y) { return page.coverage[static_cast<size_t>(y) * page.width + x]; }

// Half-open: x1 and y1 lie one past the last texel, so x1 - x0 is the width.
struct TexelRect {
    int x0, y0, x1, y1;
};

// Multiplies by the size of the glyph's own page, as pages can differ in size. Rounding is needed
// because a uv value may land just below the whole texel it stands for, and plain truncation would
// then lose one.
TexelRect TexelsOf(const AtlasGlyph& glyph, const AtlasPage& page) {
    return {static_cast<int>(std::lround(glyph.uvMin.x * page.width)),
            static_cast<int>(std::lround(glyph.uvMin.y * page.height)),
            static_cast<int>(std::lround(glyph.uvMax.x * page.width)),
            static_cast<int>(std::lround(glyph.uvMax.y * page.height))};
}

// Rectangles that only touch don't overlap: one ending at x = 10 and one starting at x = 10 share
// no texel.
bool Overlap(const TexelRect& a, const TexelRect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST_F(GlyphAtlasTest, VersionIncreasesOnlyWhenNewGlyphPixelsAreAdded) {
    GlyphAtlas atlas;
    EXPECT_EQ(atlas.Version(), 0u);
    struct Step {
        std::string name;
        char32_t codePoint;
        int pixelSize;
        bool changesPixels;
    };
    // The steps share one atlas, so their order matters: "same glyph again" means something only
    // after the first "A".
    const std::vector<Step> steps = {
        {"first glyph", U'A', 40, true},
        {"same glyph again", U'A', 40, false},
        {"another glyph", U'B', 40, true},
        {"same letter at another size", U'A', 41, true},
        {"space has no pixels", U' ', 40, false},
        {"space again", U' ', 40, false},
    };
    for (const Step& step : steps) {
        const uint64_t before = atlas.Version();
        atlas.Glyph(_font, step.pixelSize, step.codePoint);
        EXPECT_EQ(atlas.Version() > before, step.changesPixels) << step.name;
    }
    // A at 40, B at 40, A at 41 and the space: the space is remembered although it adds no pixels.
    EXPECT_EQ(atlas.GlyphCount(), 4u);
    EXPECT_EQ(atlas.Page(0).version, atlas.Version());
}

TEST_F(GlyphAtlasTest, GlyphPixelsAreWhiteWithCoverageInsideTheirUvRectangle) {
    GlyphAtlas atlas;
    const AtlasGlyph& glyph = atlas.Glyph(_font, 48, U'W');
    const AtlasPage& page = atlas.Page(glyph.page);
    const TexelRect texels = TexelsOf(glyph, page);
    EXPECT_EQ(texels.x1 - texels.x0, static_cast<int>(glyph.width));
    EXPECT_EQ(texels.y1 - texels.y0, static_cast<int>(glyph.height));
    const std::vector<uint8_t> rgba = atlas.PageRgba(glyph.page, {0, page.height});
    ASSERT_EQ(rgba.size(), static_cast<size_t>(page.width) * page.height * 4);
    // Counts texels with some coverage, because the comparisons in the loop would also hold for an
    // entirely blank glyph.
    int covered = 0;
    for (int y = texels.y0; y < texels.y1; ++y) {
        for (int x = texels.x0; x < texels.x1; ++x) {
            const size_t at = (static_cast<size_t>(y) * page.width + x) * 4;
            EXPECT_EQ(rgba[at], 255);
            EXPECT_EQ(rgba[at + 3], AlphaAt(page, x, y));
            covered += rgba[at + 3] > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(covered, 0);
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_GT(glyph.top, 0.0f);
}

TEST_F(GlyphAtlasTest, ChangedRowsHoldEveryGlyphAddedSinceAVersionAndNothingOlder) {
    GlyphAtlas atlas(256, 1);
    const AtlasGlyph& first = atlas.Glyph(_font, 40, U'H');
    const AtlasGlyph& tall = atlas.Glyph(_font, 80, U'B');  // opens a second shelf below
    // Marks the state after two glyphs; rows changed later are asked for relative to this number.
    const uint64_t afterTwo = atlas.Version();
    EXPECT_EQ(atlas.ChangedRows(0, afterTwo).count, 0) << "nothing new yet";

    const AtlasGlyph& third = atlas.Glyph(_font, 40, U'I');  // as tall as H: joins the first shelf
    const AtlasPage& page = atlas.Page(0);
    // Checked from both sides: the range must cover the new glyph and must end before the shelf of
    // the tall one, so reporting the whole page would fail.
    const AtlasRows sinceTwo = atlas.ChangedRows(0, afterTwo);
    const TexelRect thirdTexels = TexelsOf(third, page);
    EXPECT_LE(sinceTwo.first, thirdTexels.y0);
    EXPECT_GE(sinceTwo.first + sinceTwo.count, thirdTexels.y1);
    EXPECT_LE(sinceTwo.first + sinceTwo.count, TexelsOf(tall, page).y0) << "the untouched shelf is left out";

    // Version 0 is the empty atlas, so this range has to span all three glyphs.
    const AtlasRows all = atlas.ChangedRows(0, 0);
    for (const AtlasGlyph* glyph : {&first, &tall, &third}) {
        const TexelRect texels = TexelsOf(*glyph, page);
        EXPECT_LE(all.first, texels.y0);
        EXPECT_GE(all.first + all.count, texels.y1);
    }
    const std::vector<uint8_t> rows = atlas.PageRgba(0, sinceTwo);
    ASSERT_EQ(rows.size(), static_cast<size_t>(page.width) * sinceTwo.count * 4);
    for (int y = 0; y < sinceTwo.count; ++y) {
        for (int x = 0; x < page.width; ++x) {
            // The returned buffer begins at the first changed row, not at the top of the page: its
            // row y is page row sinceTwo.first + y.
            ASSERT_EQ(rows[(static_cast<size_t>(y) * page.width + x) * 4 + 3], AlphaAt(page, x, sinceTwo.first + y));
        }
    }
}

TEST_F(GlyphAtlasTest, FullPagesAreFollowedByNewPagesWithoutOverlapOrLeavingTheTexture) {
    GlyphAtlas atlas(64, 1);
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Pointers are kept while later letters open new pages, so glyph storage must not move.
    std::vector<const AtlasGlyph*> glyphs;
    for (char32_t letter : letters) glyphs.push_back(&atlas.Glyph(_font, 24, letter));
    EXPECT_GT(atlas.PageCount(), 1u);

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const AtlasGlyph& glyph = *glyphs[i];
        ASSERT_LT(glyph.page, atlas.PageCount());
        EXPECT_GE(glyph.uvMin.x, 0.0f);
        EXPECT_GE(glyph.uvMin.y, 0.0f);
        EXPECT_LE(glyph.uvMax.x, 1.0f);
        EXPECT_LE(glyph.uvMax.y, 1.0f);
        const TexelRect mine = TexelsOf(glyph, atlas.Page(glyph.page));
        for (size_t j = 0; j < i; ++j) {
            // Equal texels on different pages are no conflict.
            if (glyphs[j]->page != glyph.page) continue;
            EXPECT_FALSE(Overlap(mine, TexelsOf(*glyphs[j], atlas.Page(glyph.page))))
                << "glyphs " << i << " and " << j << " share texels";
        }
    }
    // Each page keeps its first texel empty, not just page 0.
    for (size_t page = 0; page < atlas.PageCount(); ++page) EXPECT_EQ(AlphaAt(atlas.Page(page), 0, 0), 0);
}

TEST_F(GlyphAtlasTest, SmallGlyphsTakeRoomLeftOnEarlierPagesBeforeTallShelvesOrNewPages) {
    GlyphAtlas atlas(64, 1);
    const AtlasGlyph& first = atlas.Glyph(_font, 48, U'W');
    const AtlasGlyph& second = atlas.Glyph(_font, 48, U'M');
    ASSERT_EQ(first.page, 0u);
    ASSERT_EQ(second.page, 1u) << "two tall glyphs need two pages of 64 texels";
    // By now page 1 is the newest, but the dot is small enough for the rows left under "W" on page
    // 0.
    const AtlasGlyph& dot = atlas.Glyph(_font, 10, U'.');
    EXPECT_EQ(dot.page, 0u) << "the room below the first page's shelf is used before the newest page";
    const TexelRect dotTexels = TexelsOf(dot, atlas.Page(0));
    // Starting at or below the bottom of "W" shows that the dot opened a new shelf instead of
    // taking up width on the tall one.
    EXPECT_GE(dotTexels.y0, TexelsOf(first, atlas.Page(0)).y1) << "on a shelf of its own, not beside the tall glyph";
    const AtlasGlyph& comma = atlas.Glyph(_font, 10, U',');
    EXPECT_EQ(comma.page, 0u);
    EXPECT_EQ(atlas.PageCount(), 2u);
}

TEST_F(GlyphAtlasTest, GlyphLargerThanAPageGetsALargerPage) {
    GlyphAtlas atlas(64, 1);
    // At 200 pixels the letter can't fit 64 texels, and a second page of the usual size wouldn't
    // help, so the page itself has to grow.
    const AtlasGlyph& glyph = atlas.Glyph(_font, 200, U'W');
    const AtlasPage& page = atlas.Page(glyph.page);
    EXPECT_GE(page.width, static_cast<int>(glyph.width));
    EXPECT_GE(page.height, static_cast<int>(glyph.height));
    EXPECT_GT(page.width, 64);
}

TEST_F(GlyphAtlasTest, TransparentUvPointsAtTheCentreOfTexelZero) {
    GlyphAtlas atlas(256, 1);
    // Puts real pixels on page 0 first, so the empty corner is checked on a page in use.
    atlas.Glyph(_font, 64, U'M');
    const Vec2 uv = atlas.TransparentUv();
    // Half a texel in from the corner is the centre of texel 0, where even linear filtering reads
    // that texel alone and no neighbour bleeds in.
    EXPECT_FLOAT_EQ(uv.x, 0.5f / 256.0f);
    EXPECT_FLOAT_EQ(uv.y, 0.5f / 256.0f);
    EXPECT_EQ(AlphaAt(atlas.Page(0), 0, 0), 0);
}

}  // namespace
