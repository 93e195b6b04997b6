// The pack grid on a fresh store and after wins: faces, star totals, completed marks, colours,
// the entries it creates, which packs open the level grid, and too few level groups.
#include "screens/ScreenFixture.h"

#include "localization/MultiLanguageText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "puzzle/LevelNavigation.h"
#include "profile/ProgressRecords.h"
#include "support/LogGuard.h"

namespace {

// Opens the pack grid in the standard or rotation mode and compares its buttons with the saved
// progress and the level groups. Most tests start the game and go through the home screen's flow;
// the last one loads the scene directly and therefore sets the mode itself. The helpers find a
// pack by its object name, Pack1 upwards, so the grid has to be open first. Progress meant to be
// seen is recorded before StartGame, and the tests also check which store entries the grid adds by
// being shown.
class PackGrid : public ScreenFixture {
protected:
    bool Shows(int pack, const char* part) {
        Engine::GameObject* object = Child("Pack" + std::to_string(pack), part);
        return object && object->ActiveSelf();
    }
    // Gives an empty text when the label is missing, so the comparison fails with a readable
    // value.
    std::string StarsText(int pack) {
        Engine::GameObject* object = Child("Pack" + std::to_string(pack), "Unlocked/StarsCollectedText");
        return object ? object->GetComponent<Engine::Text>()->text : "";
    }
    int PackButtons() {
        int count = 0;
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a "begins with Pack" test. Other children of the panel are not counted.
        for (Engine::GameObject* child : Find("ButtonsPanel")->Children()) count += child->Name().rfind("Pack", 0) == 0;
        return count;
    }
};

struct FreshCase {
    const char* name;
    bool rotation;
    const char* mode;
    int packs;
    const char* firstPackStars;
};

TEST_F(PackGrid, AFreshStoreShowsPackOneUnlockedAndTheOthersLockedInEachMode) {
    // The star totals are three for each level of the pack: 40 levels give 120 in the standard
    // mode, 20 give 60 in rotation.
    const FreshCase cases[] = {
        {"standard", false, "LP", 4, "0/120"},
        {"rotation", true, "RP", 2, "0/60"},
    };
    for (const FreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.Prefs().DeleteAll();
        StartGame();
        OpenPackGrid(c.rotation);
        // Stops here on a wrong count, since the loop looks up every pack by name and uses what it
        // finds.
        ASSERT_EQ(PackButtons(), c.packs);
        // Both modes take names and colours from this one list, so pack 1 of either mode shows the
        // first group.
        const auto& groups = UITemplate::GamePresets::Instance().Difficulties;
        for (int pack = 1; pack <= c.packs; ++pack) {
            SCOPED_TRACE("pack " + std::to_string(pack));
            const bool first = pack == 1;
            EXPECT_EQ(Shows(pack, "Unlocked"), first);
            EXPECT_EQ(Shows(pack, "Locked"), !first);
            EXPECT_FALSE(Shows(pack, "PackCompleted"));
            const UITemplate::LevelGroup& group = groups[static_cast<size_t>(pack - 1)];
            EXPECT_EQ(Child("Pack" + std::to_string(pack), "PackName")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(),
                      group.LevelGroupName);
            EXPECT_EQ(Find("Pack" + std::to_string(pack))->GetComponent<Engine::UiImage>()->color, group.MainColor);
            EXPECT_EQ(Child("Pack" + std::to_string(pack), "Locked")->GetComponent<Engine::UiImage>()->color, group.SecondColor);
            // For standard pack 2 this is "LP_level_pack_2", which holds the unlocked flag;
            // "completed" and "stars" are added to the same key for the other two entries.
            const std::string key = std::string(c.mode) + "_level_pack_" + std::to_string(pack);
            // The fallback of -1 tells an entry that was never created from a stored 0.
            EXPECT_EQ(game.Prefs().GetInt(key, -1), first ? 1 : 0) << key;
            EXPECT_EQ(game.Prefs().GetInt(key + "completed", -1), 0);
            EXPECT_EQ(game.Prefs().GetInt(key + "stars", -1), 0);
        }
        EXPECT_EQ(StarsText(1), c.firstPackStars);
    }
}

TEST_F(PackGrid, WinsShowStarsTheCompletedMarkAndThePackTheyUnlocked) {
    // The grid showed pack 1 (creating its entries), then pack 1 was solved to the end with 2
    // stars a level; the completion of its last level unlocked pack 2 before the grid ever
    // showed it, so pack 2 has no completed or stars entry yet.
    ProgressRecords::ReadOrCreatePack(game.Prefs(), "LP", 0);
    // The levels are solved in order and the last, 40 of 40, completes the pack. Two stars each
    // make 40 x 2 = 80 of the 120.
    for (int level = 1; level <= 40; ++level) ProgressRecords::RecordSolvedLevel(game.Prefs(), "LP", 1, level, 2, 40, 4);
    // Confirms the starting point: if the entry existed already, the final check would say nothing
    // about the grid.
    ASSERT_FALSE(game.Prefs().HasKey("LP_level_pack_2stars"));
    StartGame();
    OpenPackGrid(false);
    EXPECT_EQ(StarsText(1), "80/120");
    EXPECT_TRUE(Shows(1, "PackCompleted"));
    EXPECT_TRUE(Shows(2, "Unlocked"));
    EXPECT_FALSE(Shows(2, "Locked"));
    // The missing stars entry is shown as 0.
    EXPECT_EQ(StarsText(2), "0/120");
    EXPECT_FALSE(Shows(2, "PackCompleted"));
    EXPECT_TRUE(Shows(3, "Locked"));
    EXPECT_FALSE(game.Prefs().HasKey("LP_level_pack_2stars")) << "an existing pack is read, not rewritten";
}

TEST_F(PackGrid, OnlyUnlockedPacksOpenTheirLevelGridAndTheBackKeyGoesHome) {
    StartGame();
    OpenPackGrid(false);
    // Tried before any pack is opened, with the pack grid as the current scene, so a pack that did
    // open would change the scene's name.
    Press("Pack3");
    EXPECT_EQ(Scene(), "SelectPackScene") << "a locked pack does not open";
    OpenLevelGrid(1);
    EXPECT_EQ(LevelNavigation::currentPack, 1);
    // Each press of the back key goes up one screen: from the levels to the packs, then from the
    // packs to home.
    Back();
    EXPECT_EQ(Scene(), "SelectPackScene");
    Back();
    EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(PackGrid, FewerLevelGroupsThanPacksLogsAndShowsThePacksThatHaveOne) {
    TestSupport::LogGuard log;
    log.Expect("mode LP has 4 packs but \"Managers\" lists 2 level groups; showing packs 1 to 2");
    log.Allow("rewardsCount");
    // The scene is loaded without going through the home screen, so the mode and its limits have
    // to be chosen by hand.
    LevelNavigation::levelMode = LevelNavigation::STANDART_MODE;
    LevelNavigation::currentMode_maxPacks = LevelNavigation::StandartMode_maxPacks;
    LevelNavigation::currentMode_maxLevels = LevelNavigation::StandartMode_maxLevels;
    ASSERT_TRUE(game.Load("SelectPackScene"));
    // Shortened between loading and the first frame: the presets exist by now, but the grid has
    // not yet built its buttons. Two groups for four packs leave packs 3 and 4 without a name or
    // colours.
    UITemplate::GamePresets::Instance().Difficulties.resize(2);
    game.Frames(1);
    EXPECT_EQ(PackButtons(), 2);
    EXPECT_TRUE(Shows(1, "Unlocked"));
    EXPECT_FALSE(game.Prefs().HasKey("LP_level_pack_3")) << "no entries for packs that are not shown";
}

}  // namespace
