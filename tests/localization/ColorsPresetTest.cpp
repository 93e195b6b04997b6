// The shared colour table: the lookup rule (exact name and shade first, else the last entry of
// the name, else transparent), reading the asset, and the shipped table itself.
#include "ShippedContent.h"

#include "localization/ColorsPreset.h"

#include "platform/core/Resources.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::ColorName;
using MultiLanguage::ColorShade;
using MultiLanguage::ColorsPreset;
using Entry = ColorsPreset::ColorPreset;

// Each colour is different, so the one returned tells which entry the lookup chose. The
// transparent one stands for nothing found.
const Engine::Color LIGHT_GRAY{0.8f, 0.8f, 0.8f, 1.0f};
const Engine::Color MID_GRAY{0.5f, 0.5f, 0.5f, 1.0f};
const Engine::Color DARK_GRAY{0.1f, 0.1f, 0.1f, 1.0f};
const Engine::Color OTHER_DARK{0.2f, 0.0f, 0.0f, 1.0f};
const Engine::Color TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

// Lookups go by the two enums, so the text label stays empty.
Entry Make(ColorName name, ColorShade shade, Engine::Color color) { return {"", name, shade, color}; }

// Builds each table in memory, so the rule is tested without the asset or the shared instance.
TEST(ColorsPresetLookup, ExactEntryElseLastOfTheNameElseTransparent) {
    struct Case {
        std::string name;
        std::vector<Entry> table;
        ColorName colorName;
        ColorShade shade;
        Engine::Color expected;
    };
    // Holds no Normal shade: asking for it has to give the dark gray, because that entry is the
    // last gray one.
    const std::vector<Entry> lightThenDark = {Make(ColorName::Gray, ColorShade::Light, LIGHT_GRAY),
                                              Make(ColorName::Gray, ColorShade::Dark, DARK_GRAY)};
    // The exact match comes first here. A walk that went on to the last gray entry would return
    // the dark gray instead of the middle one.
    const std::vector<Entry> normalThenDark = {Make(ColorName::Gray, ColorShade::Normal, MID_GRAY),
                                               Make(ColorName::Gray, ColorShade::Dark, DARK_GRAY)};
    // In the case with other names, Red and Blue have the wanted Dark shade on either side of the
    // one gray entry. The light gray is still expected, since the name counts before the shade.
    const std::vector<Case> cases = {
        {"exact entry", lightThenDark, ColorName::Gray, ColorShade::Dark, DARK_GRAY},
        {"no such shade: the last entry of the name", lightThenDark, ColorName::Gray, ColorShade::Normal, DARK_GRAY},
        {"the walk stops at the exact entry", normalThenDark, ColorName::Gray, ColorShade::Normal, MID_GRAY},
        {"no entry of the name", lightThenDark, ColorName::Lime, ColorShade::Normal, TRANSPARENT},
        {"two exact entries: the earlier",
         {Make(ColorName::Red, ColorShade::Dark, DARK_GRAY), Make(ColorName::Red, ColorShade::Dark, OTHER_DARK)},
         ColorName::Red, ColorShade::Dark, DARK_GRAY},
        {"other names are skipped",
         {Make(ColorName::Red, ColorShade::Dark, OTHER_DARK), Make(ColorName::Gray, ColorShade::Light, LIGHT_GRAY),
          Make(ColorName::Blue, ColorShade::Dark, MID_GRAY)},
         ColorName::Gray, ColorShade::Dark, LIGHT_GRAY},
        {"empty table", {}, ColorName::Gray, ColorShade::Dark, TRANSPARENT},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorsPreset(c.table).Find(c.colorName, c.shade), c.expected) << c.name;
}

// Of the seven entries, 1 to 5 each have a different fault, and the first and last are good. One
// bad entry must not cost the others.
TEST(ColorsPresetAsset, BadEntriesAreLoggedAndLeftOut) {
    TestSupport::TempContent content;
    content.Write("resources/TarnwickColorsPreset.json", R"({"format": 1, "_presets": [
        {"ColorStringName": "Gray Dark", "ColorName": "Gray", "ColorShade": "Dark", "ColorPattern": "#141A2A"},
        {"ColorName": "Grey", "ColorShade": "Dark", "ColorPattern": "#000000"},
        {"ColorName": "Red", "ColorShade": "Deep", "ColorPattern": "#FF0000"},
        {"ColorName": "Red", "ColorShade": "Dark", "ColorPattern": "red"},
        {"ColorName": "Blue", "ColorShade": "Dark"},
        7,
        {"ColorName": "Yellow", "ColorShade": "Normal", "ColorPattern": [1, 0.8, 0.2, 0.5]}]})");
    // The table is shared and stays loaded between tests, so it is dropped here to make the next
    // access read the temporary asset.
    ColorsPreset::Unload();
    TestSupport::LogGuard log;
    // Loading happens at the first access below, so the expected lines have to be set up before
    // it. The numbers in the paths are positions in the file, not in the resulting table.
    log.Expect("resources/TarnwickColorsPreset.json: /_presets/1/ColorName: unknown member \"Grey\"");
    log.Expect("/_presets/2/ColorShade: unknown member \"Deep\"");
    log.Expect("/_presets/3/ColorPattern: expected a colour");
    log.Expect("/_presets/4/ColorPattern: missing");
    log.Expect("/_presets/5: expected an object");

    const ColorsPreset& table = ColorsPreset::Instance();

    // Entries 0 and 6 remain, Gray Dark and Yellow Normal.
    ASSERT_EQ(table.Presets().size(), 2u);
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Gray, ColorShade::Dark),
              Engine::Color::FromRgba8(0x14, 0x1A, 0x2A));
    // Yellow has only a Normal shade, so asking for Light also runs the fallback on loaded data.
    // Its colour is given as four numbers, with the alpha kept at 0.5.
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Yellow, ColorShade::Light),
              (Engine::Color{1.0f, 0.8f, 0.2f, 0.5f}));
    // Both Red entries were refused, one for its shade and one for its colour, so the name is
    // absent altogether.
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Dark), TRANSPARENT);
    // Dropped again so that a later test does not find this table.
    ColorsPreset::Unload();
}

TEST(ColorsPresetAsset, UnreadableAssetGivesAnEmptyTable) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{"},
        {"no format", R"({"_presets": []})"},
        {"unknown format", R"({"format": 2, "_presets": []})"},
        {"presets not an array", R"({"format": 1, "_presets": {}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        TestSupport::TempContent content;
        content.Write("resources/TarnwickColorsPreset.json", text);
        ColorsPreset::Unload();
        TestSupport::LogGuard log;
        // The wording differs from case to case, so lines naming the asset are merely allowed
        // here, and the check below asks for at least one line.
        log.Allow("resources/TarnwickColorsPreset.json");
        EXPECT_TRUE(ColorsPreset::Instance().Presets().empty());
        EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Gray, ColorShade::Dark), TRANSPARENT);
        EXPECT_FALSE(log.Lines().empty());
        ColorsPreset::Unload();
    }
}

// Relative brightness (Rec. 709 weights), enough to order the shades of one colour.
float Brightness(Engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Checks the real asset three ways: no pair of name and shade twice, no pair missing, and
// brightness strictly falling from light to dark.
TEST(ShippedColorsPreset, HoldsEveryNameInThreeOrderedShades) {
    ShippedContent shipped;
    ColorsPreset::Unload();
    TestSupport::LogGuard log;

    const ColorsPreset& table = ColorsPreset::Instance();

    std::set<std::pair<ColorName, ColorShade>> seen;
    for (const Entry& entry : table.Presets()) {
        // Inserting a pair already in the set reports false, which exposes a duplicate that the
        // lookup would hide by taking the earlier entry.
        EXPECT_TRUE(seen.emplace(entry.ColorName, entry.ColorShade).second) << "twice: " << entry.ColorStringName;
        EXPECT_EQ(entry.ColorPattern.a, 1.0f) << entry.ColorStringName << " is opaque";
    }
    for (const auto& [name, label] : Engine::EnumNames<ColorName>::Get()) {
        for (const auto& [shade, shadeLabel] : Engine::EnumNames<ColorShade>::Get()) {
            // Find answers a missing shade with the last entry of the name, so gaps have to be
            // looked for in the collected pairs.
            EXPECT_TRUE(seen.count({name, shade})) << "missing " << label << " " << shadeLabel;
        }
        const float light = Brightness(table.Find(name, ColorShade::Light));
        const float normal = Brightness(table.Find(name, ColorShade::Normal));
        const float dark = Brightness(table.Find(name, ColorShade::Dark));
        EXPECT_GT(light, normal) << label << ": light is brighter than normal";
        EXPECT_GT(normal, dark) << label << ": normal is brighter than dark";
    }
    EXPECT_EQ(ColorsPreset::GetColorByNameShade(ColorName::Gray, ColorShade::Dark),
              Engine::Color::FromRgba8(0x14, 0x1A, 0x2A))
        << "level backgrounds use the art's background colour";
    ColorsPreset::Unload();
}

}  // namespace
}  // namespace LocalizationTest
