// The screenshot sizes and languages: the shipped asset covers every screen shape the game is
// made for and every shipped language, and a damaged asset logs each bad entry and keeps the rest.
#include "ShippedContent.h"
#include "support/TempContent.h"

#include "localization/Languages.h"
#include "localization/ScreenAndLanguages.h"

#include "platform/core/Resources.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::ScreenAndLanguages;

TEST(ShippedScreenAndLanguages, CoversEveryScreenShapeAndEveryLanguage) {
    ShippedContent shipped;
    // The cache is emptied after the root switch, so the asset is read from the shipped folder and
    // not from a copy an earlier test loaded under another root.
    Engine::Resources::ClearCache();
    TestSupport::LogGuard log;
    const ScreenAndLanguages asset = ScreenAndLanguages::Load();

    // Sizes of the same shape collapse into one entry, so the checks below ask for shapes and
    // leave the exact pixel sizes free to change.
    std::set<std::pair<int, int>> shapes;  // width:height reduced
    std::set<std::string> platforms;
    for (const auto& platform : asset.Dimensions()) {
        platforms.insert(platform.PlatformName);
        EXPECT_FALSE(platform.Dimensions.empty()) << platform.PlatformName;
        for (Engine::Vec2 size : platform.Dimensions) {
            int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            // Divides out common factors, smallest first. 1080x1920 is halved three times to
            // 135x240, divided by 3 to 45x80 and by 5 to 9x16. The bound is read again each round,
            // so the loop ends soon after the numbers shrink.
            for (int d = 2; d <= std::min(w, h); ++d) {
                while (w % d == 0 && h % d == 0) w /= d, h /= d;
            }
            shapes.insert({w, h});
        }
    }
    // The sets must be equal, so an extra platform fails as surely as a missing one.
    EXPECT_EQ(platforms, (std::set<std::string>{"Phone", "Tablet", "Desktop"}));
    struct Shape {
        const char* name;
        int width, height;
    };
    // The numbers must be in lowest terms to be found, which is why 9:21 is looked up as 3 and 7.
    // Width comes first, so landscape 16:9 is a different shape from 9:16.
    for (const Shape& shape : {Shape{"9:16", 9, 16}, Shape{"9:21", 3, 7}, Shape{"3:4", 3, 4}, Shape{"4:5", 4, 5},
                               Shape{"landscape 16:9", 16, 9}}) {
        EXPECT_TRUE(shapes.count({shape.width, shape.height})) << "no screenshot size of shape " << shape.name;
    }

    // One list comes through the asset's own language reference, the other straight from the
    // language list. They are vectors, so order and repeats count in the comparison.
    std::vector<std::string> pairedCodes, listedCodes;
    for (const auto& language : asset.Languages()) pairedCodes.push_back(language.LanguageCode);
    for (const auto& language : MultiLanguage::Languages::Load().LanguageList) listedCodes.push_back(language.LanguageCode);
    // Two empty lists would compare equal below. The fixed count rules that out and has to change
    // when a language is added or dropped.
    EXPECT_EQ(pairedCodes.size(), 11u);
    EXPECT_EQ(pairedCodes, listedCodes) << "the shipped language list, in its order";
}

TEST(DamagedScreenAndLanguages, BadEntriesAreLoggedAndLeftOut) {
    TestSupport::TempContent content;
    // This file is valid, so every expected line below concerns the screen sizes.
    content.Write("resources/Languages.json",
                  R"({"format": 1, "LanguageList": [{"Languages": [10], "LanguageCode": "en", "LanguageString": "English"}]})");
    // Entry 0 mixes one good size with a zero, a fractional and a negative one. The others have an
    // empty name, no name, a string in place of the size array, and no object at all.
    content.Write("resources/ScreenAndLanguages.json", R"({"format": 1,
        "_dimensions": [
          {"PlatformName": "Phone", "Dimensions": [[1080, 1920], [0, 1920], [1080.5, 1920], [-1, 5]]},
          {"PlatformName": "", "Dimensions": [[100, 100]]},
          {"Dimensions": [[100, 100]]},
          {"PlatformName": "Tablet", "Dimensions": "1536x2048"},
          "Desktop"],
        "_languages": "Languages"})");
    TestSupport::LogGuard log;
    // The expectations stand before Load because loading is what logs. Positions count from zero
    // over the entries as written, so a rejected entry does not shift the numbers of later ones.
    log.Expect("resources/ScreenAndLanguages.json: /_dimensions/0/Dimensions/1: not a screen size in whole pixels");
    log.Expect("/_dimensions/0/Dimensions/2: not a screen size");
    log.Expect("/_dimensions/0/Dimensions/3: not a screen size");
    log.Expect("/_dimensions/1/PlatformName: empty");
    log.Expect("/_dimensions/2/PlatformName: missing");
    log.Expect("/_dimensions/3/Dimensions:");
    log.Expect("/_dimensions/4: expected an object");

    const ScreenAndLanguages asset = ScreenAndLanguages::Load();

    // Only Phone survives, with its single good size. Tablet has a valid name but is dropped whole
    // because its sizes are unreadable. The size is asserted first because the next lines index
    // into the list.
    ASSERT_EQ(asset.Dimensions().size(), 1u);
    EXPECT_EQ(asset.Dimensions()[0].PlatformName, "Phone");
    ASSERT_EQ(asset.Dimensions()[0].Dimensions.size(), 1u);
    EXPECT_EQ(asset.Dimensions()[0].Dimensions[0], (Engine::Vec2{1080, 1920}));
    ASSERT_EQ(asset.Languages().size(), 1u);
    EXPECT_EQ(asset.Languages()[0].LanguageCode, "en");
}

TEST(DamagedScreenAndLanguages, TheDocumentAndItsLanguageReference) {
    struct Case {
        const char* name;
        const char* document;
        const char* line;
        // How many platforms must still be there after the error named in `line`.
        size_t platforms;
    };
    // The row that names no language list keeps its one platform, so a bad reference does not cost
    // the sizes. The row naming "Nowhere" expects zero only because its own size list is empty.
    const Case cases[] = {
        {"not an object", "[]", "expected an object with \"_dimensions\"", 0},
        {"wrong format", R"({"format": 2, "_dimensions": [], "_languages": "Languages"})", "format", 0},
        {"no sizes", R"({"format": 1, "_languages": "Languages"})", "/_dimensions: expected an array", 0},
        {"no language list named", R"({"format": 1, "_dimensions": [{"PlatformName": "Phone", "Dimensions": [[9, 16]]}]})",
         "/_languages: missing", 1},
        {"a language list that does not exist",
         R"({"format": 1, "_dimensions": [], "_languages": "Nowhere"})", "/_languages: no language list \"Nowhere\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempContent content;
        // The list exists but holds nothing, so no row can bring in a language.
        content.Write("resources/Languages.json", R"({"format": 1, "LanguageList": []})");
        content.Write("resources/ScreenAndLanguages.json", c.document);
        TestSupport::LogGuard log;
        log.Expect(c.line);
        const ScreenAndLanguages asset = ScreenAndLanguages::Load();
        EXPECT_EQ(asset.Dimensions().size(), c.platforms);
        EXPECT_TRUE(asset.Languages().empty());
    }
}

}  // namespace
}  // namespace LocalizationTest
