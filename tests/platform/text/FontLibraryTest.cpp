// Fonts are opened once; a missing file is logged once and still gives drawable text; a
// missing face of a family falls back to the normal face with a log line.
#include "platform/text/FontLibrary.h"

#include "TextTestFonts.h"
#include "platform/text/TextLayout.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Fonts are loaded through a library that hands out the same object for the same path, which the
// tests check by comparing addresses. Failing paths go through the same calls, and the captured
// log shows that repeated loads don't repeat the message. A family built from partly missing files
// still has a face for each style, so layout code needs no special case.
TEST(FontLibrary, OpensEachFileOnce) {
    FontLibrary library;
    Font& first = library.Load(TextTest::DejaVuPaths().normal);
    Font& second = library.Load(TextTest::DejaVuPaths().normal);
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(&first, &second);
}

TEST(FontLibrary, DejaVuFamilyHasFourDistinctFaces) {
    FontLibrary library;
    const FontFamily family = library.LoadFamily(TextTest::DejaVuPaths());
    const FontStyle styles[] = {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_NE(family.Face(styles[i]), nullptr);
        EXPECT_TRUE(family.Face(styles[i])->IsLoaded());
        // Comparing only with earlier faces covers each pair once.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(family.Face(styles[i]), family.Face(styles[j]));
    }
}

TEST(FontLibrary, MissingFontLogsOnceAndTextStillGetsAMeshOfEmptyQuads) {
    TestSupport::LogGuard log;
    log.Expect("Font file could not be opened: /nowhere/Missing.ttf");
    FontLibrary library;
    // All four faces share one bad path, and it is requested again below, yet a single log line is
    // expected at the end.
    const FontFamilyPaths missing{"/nowhere/Missing.ttf", "/nowhere/Missing.ttf", "/nowhere/Missing.ttf",
                                  "/nowhere/Missing.ttf"};
    TextLayoutSettings settings;
    settings.family = library.LoadFamily(missing);
    library.LoadFamily(missing);
    library.Load("/nowhere/Missing.ttf");
    settings.width = 300;
    settings.height = 100;
    settings.wrap = true;

    TextLayout layout(library.Atlas());
    const std::string text = "Hello <b>world</b>\nnext line";
    // The second pass builds with the same layout object, so anything kept from the first must
    // give the same mesh.
    for (int pass = 0; pass < 2; ++pass) {
        const TextMesh mesh = layout.Build(text, settings);
        // One quad per byte of the ASCII text, tags and line break included: 28 characters give
        // 112 vertices. Indexing by character depends on this.
        ASSERT_EQ(mesh.vertices.size(), 4 * text.size());
        for (size_t k = 0; k < mesh.CharacterCount(); ++k) {
            for (int corner = 1; corner < 4; ++corner) {
                // Four equal corners make a quad without area, so nothing is drawn while the
                // character keeps its place.
                EXPECT_EQ(mesh.vertices[4 * k + corner].position, mesh.vertices[4 * k].position) << k;
            }
        }
        EXPECT_EQ(mesh.LineCount(), 2u);
    }
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FontLibrary, MissingFacesFallBackToTheNormalFaceWithOneLogLineEach) {
    TestSupport::LogGuard log;
    log.Expect("Font file could not be opened: /nowhere/Bold.ttf");
    log.Expect("Font family has no italic face, using the normal face:");
    FontLibrary library;
    FontFamilyPaths paths = TextTest::DejaVuPaths();
    // Two ways to lack a face: a path that can't be opened and an empty path. They log different
    // messages but both end at the normal face.
    paths.bold = "/nowhere/Bold.ttf";
    paths.italic.clear();
    const FontFamily family = library.LoadFamily(paths);
    library.LoadFamily(paths);
    EXPECT_EQ(family.Face(FontStyle::Bold), family.Face(FontStyle::Normal));
    EXPECT_EQ(family.Face(FontStyle::Italic), family.Face(FontStyle::Normal));
    // Its own file is still in place, so losing bold and italic must not drag this face along.
    EXPECT_NE(family.Face(FontStyle::BoldAndItalic), family.Face(FontStyle::Normal));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
