// Level names and the mode table: every shipped name reads back to its parts, and texts that
// only look like a level name are not taken for one.
#include "levels/GameModes.h"
#include "levels/LevelName.h"

#include <gtest/gtest.h>

#include <set>

namespace Levels {
namespace {

TEST(LevelName, EveryShippedNameFormatsAndParsesBack) {
    std::set<std::string> names;
    for (const ModeSize& mode : MODES) {
        for (int pack = 1; pack <= mode.packs; ++pack) {
            for (int level = 1; level <= mode.levelsPerPack; ++level) {
                const LevelName name{std::string(mode.code), pack, level};
                const std::string text = FormatLevelName(name);
                EXPECT_EQ(ParseLevelName(text), name) << text;
                names.insert(text);
            }
        }
    }
    EXPECT_EQ(names.size(), 200u) << "4 standard packs of 40 and 2 rotation packs of 20, each name once";
    EXPECT_EQ(FormatLevelName({"RP", 2, 17}), "RP2_level-17");
}

TEST(LevelName, RefusesTextsThatAreNotLevelNames) {
    const char* const texts[] = {
        "",              "LP",           "LP1",           "LP1_level-",   "LP_level-1",   "XP1_level-1",
        "lp1_level-1",   "LP0_level-1",  "LP1_level-0",   "LP01_level-1", "LP1_level-01", "LP1000_level-1",
        "LP1_level-1000", "LP1_level-1 ", "LP1_level-1x", "LP1_level--1", "LP+1_level-1", "LP1-level-1",
        "LP1_level-2_level-3", "SelectLevel",
    };
    for (const char* text : texts) EXPECT_EQ(ParseLevelName(text), std::nullopt) << '"' << text << '"';
}

TEST(LevelName, TakesNumbersUpToThreeDigitsBeyondTheShippedPacks) {
    // A name out of the shipped range is still a level name: the game then reports its missing file.
    EXPECT_EQ(ParseLevelName("LP9_level-999"), (LevelName{"LP", 9, 999}));
    EXPECT_EQ(ParseLevelName("RP12_level-3"), (LevelName{"RP", 12, 3}));
}

}  // namespace
}  // namespace Levels
