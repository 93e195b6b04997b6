// Font style preset assets: choosing the look for a language, reading bad members (logged,
// defaults kept), and the presets the game ships.
#include "ShippedContent.h"

#include "localization/FontStylePreset.h"

#include "platform/ui/Text.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::CaseFormat;
using MultiLanguage::FontStylePreset;

// Builds a preset from text and checks how it picks a look and what it makes of bad members. The
// tests with bad values go through this helper, and its fixed path is what their expected log
// lines begin with. The later tests go through Load instead, which reads files and hands out one
// shared preset per resource until UnloadAll is called. The text must be valid JSON, since parse
// throws otherwise.
std::shared_ptr<FontStylePreset> Parse(const std::string& text) {
    return FontStylePreset::FromJson(Engine::Json::parse(text), "resources/FontStylePresets/Test.json");
}

// Two alternatives carry the code "ru", with sizes 64 and 10, so the result tells whether the
// search stops at the first match or runs on to the last.
TEST(FontStylePreset, FirstMatchingAlternativeElseDefault) {
    const auto preset = Parse(R"({"format": 1, "FontStyleName": "Title",
        "Default": {"Font": "DejaVuSans", "FontStyle": "Bold", "Size": 72, "CaseFormat": "UpperCase", "LineSpacing": 1.1},
        "Alternatives": [
            {"Language": "ru", "Font": "DejaVuSans", "Size": 64},
            {"Language": "ru", "Font": "DejaVuSans", "Size": 10},
            {"Language": "uk", "Font": "DejaVuSans", "Size": 62, "CaseFormat": "LowerCare"}]})");
    ASSERT_NE(preset, nullptr);
    // No alternative names "en", so the look comes from Default, with size 72.
    EXPECT_EQ(preset->ForLanguage("en").Size, 72);
    EXPECT_EQ(preset->ForLanguage("en").FontStyle, Engine::FontStyle::Bold);
    EXPECT_EQ(preset->ForLanguage("en").CaseFormat, CaseFormat::UpperCase);
    // 1.1 has no exact binary form, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(preset->ForLanguage("en").LineSpacing, 1.1f);
    EXPECT_EQ(preset->ForLanguage("ru").Size, 64) << "the first alternative of the code";
    // The member is spelled LowerCare in the enum and in the files alike. The test below expects
    // "LowerCase" to be rejected, so a new spelling would have to change the enum, the reader and
    // the preset files together.
    EXPECT_EQ(preset->ForLanguage("uk").CaseFormat, CaseFormat::LowerCare);
    EXPECT_EQ(preset->ForLanguage("RU").Size, 72) << "codes compare exactly";
    EXPECT_EQ(preset->ForLanguage("Russian").Size, 72);
}

// Each case spoils one thing and expects a usable preset all the same: a bad member costs that
// member, not the whole asset.
TEST(FontStylePreset, BadMembersAreLoggedAndKeepTheirDefaults) {
    struct Case {
        std::string name;
        std::string text;
        std::string expectedLine;
        // It is 60, the standard size, where Default is absent or its Size is bad, and 40 where
        // the fault lies in another member, which shows that the good Size beside it is still
        // taken.
        int expectedSize;  // of the default look
    };
    const std::vector<Case> cases = {
        {"no default", R"({"format": 1})", "/Default: expected an object, using the standard look", 60},
        {"size zero", R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 0}})", "/Default/Size: must be above 0",
         60},
        {"size not a number", R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": "big"}})",
         "/Default/Size: expected", 60},
        {"unknown style", R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 40, "FontStyle": "Heavy"}})",
         "/Default/FontStyle: unknown member \"Heavy\"", 40},
        {"the real member name of lower case",
         R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 40, "CaseFormat": "LowerCase"}})",
         "/Default/CaseFormat: unknown member \"LowerCase\"", 40},
        {"negative line spacing",
         R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 40, "LineSpacing": -1}})",
         "/Default/LineSpacing: must be above 0", 40},
        {"alternative without a language",
         R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 40}, "Alternatives": [{"Size": 30}]})",
         "/Alternatives/0/Language: missing", 40},
        {"alternatives not an array",
         R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 40}, "Alternatives": {"ru": {}}})",
         "/Alternatives: expected an array", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard lives for one case, so a line logged by an earlier case cannot satisfy this
        // one.
        TestSupport::LogGuard log;
        // A line is the file, then the path of the member within it, then the complaint, as in
        // "resources/FontStylePresets/Test.json: /Default/Size: must be above 0".
        log.Expect("resources/FontStylePresets/Test.json: " + c.expectedLine);
        const auto preset = Parse(c.text);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->Default.Size, c.expectedSize);
        // Holds for the last two cases as well: an alternative without a language is dropped, and
        // an object in place of the array gives no alternatives.
        EXPECT_TRUE(preset->Alternatives.empty());
    }
}

TEST(FontStylePreset, LoadingSharesOnePresetPerResource) {
    TestSupport::TempContent content;
    content.Write("resources/FontStylePresets/Body.json",
                  R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 44}})");
    content.Write("resources/FontStylePresets/Broken.json", R"({"format": 3})");
    // Body is also the name of a shipped preset. One still held from an earlier test would be
    // returned here instead of the file written above.
    FontStylePreset::UnloadAll();
    TestSupport::LogGuard log;
    // An unknown format makes the whole load fail with null, unlike a bad member, which only falls
    // back to its default.
    log.Expect("resources/FontStylePresets/Broken.json: /format: unknown format 3");
    log.Expect("Missing content file");

    const auto body = FontStylePreset::Load("FontStylePresets/Body");
    ASSERT_NE(body, nullptr);
    // Comparing shared pointers compares addresses, so the second call must return the very same
    // object and not an equal copy.
    EXPECT_EQ(body, FontStylePreset::Load("FontStylePresets/Body"));
    // The name is kept as it was asked for, without the "resources/" folder or the ".json" ending.
    EXPECT_EQ(body->ResourceName(), "FontStylePresets/Body");
    EXPECT_EQ(FontStylePreset::Load("FontStylePresets/Broken"), nullptr);
    EXPECT_EQ(FontStylePreset::Load("FontStylePresets/Nowhere"), nullptr);
    // Lets go of the presets read from the temporary files, so that a later test asking for Body
    // reads its own content.
    FontStylePreset::UnloadAll();
}

TEST(ShippedFontStylePresets, ReadCleanlyAndKeepTextLegible) {
    ShippedContent shipped;
    FontStylePreset::UnloadAll();
    // No line is expected or allowed here, as the shipped presets should give the reader nothing
    // to complain about.
    TestSupport::LogGuard log;
    struct Expected {
        const char* resource;
        Engine::FontStyle style;
    };
    const Expected presets[] = {{"FontStylePresets/Title", Engine::FontStyle::Bold},
                                {"FontStylePresets/Body", Engine::FontStyle::Normal},
                                {"FontStylePresets/Button", Engine::FontStyle::Bold}};
    for (const Expected& expected : presets) {
        SCOPED_TRACE(expected.resource);
        const auto preset = FontStylePreset::Load(expected.resource);
        ASSERT_NE(preset, nullptr);
        for (const char* language : {"en", "de", "ru", "uk", "tr"}) {
            const MultiLanguage::LanguageFontPreset& look = preset->ForLanguage(language);
            EXPECT_EQ(look.Font, "DejaVuSans") << language;
            EXPECT_EQ(look.FontStyle, expected.style) << language;
            EXPECT_GE(look.Size, 36) << language << ": text is never smaller than 36 units";
            // Changing the case of a translation would also change a marker inside it, such as the
            // [hint] that stands for an icon in a message.
            EXPECT_EQ(look.CaseFormat, CaseFormat::Normal) << language << ": translations may carry markup";
        }
        // The comparison is strict, so the preset needs an alternative of its own for Russian.
        // Falling back to Default would give two equal sizes and fail. The same goes for Ukrainian
        // below.
        EXPECT_LT(preset->ForLanguage("ru").Size, preset->Default.Size) << "room for longer Cyrillic words";
        EXPECT_LT(preset->ForLanguage("uk").Size, preset->Default.Size);
    }
    FontStylePreset::UnloadAll();
}

}  // namespace
}  // namespace LocalizationTest
