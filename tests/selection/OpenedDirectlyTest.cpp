// The grids opened as the first scene (`--scene SelectPackScene`, `--scene SelectLevel`), before
// any mode was chosen: they show the standard mode (pack 1 for the level grid), and a mode or
// pack chosen earlier is kept. Also the back key on the grids: it acts on release.
#include "screens/ScreenFixture.h"

#include "localization/MultiLanguageText.h"
#include "platform/core/Input.h"
#include "profile/GamePresets.h"
#include "puzzle/LevelNavigation.h"

namespace {

struct DirectCase {
    const char* name;
    const char* scene;
    const char* mode;  // chosen before the scene opens; empty: none
    int pack;          // chosen before the scene opens; 0: none
    const char* panel;
    int buttons;
    const char* createdKey;  // an entry the grid creates for what it shows
};

const DirectCase DIRECT_CASES[] = {
    {"pack grid, nothing chosen", "SelectPackScene", "", 0, "ButtonsPanel", 4, "LP_level_pack_1"},
    {"level grid, nothing chosen", "SelectLevel", "", 0, "Buttons-Panel", 40, "LP1_level-1"},
    {"level grid, mode chosen, no pack", "SelectLevel", "RP", 0, "Buttons-Panel", 20, "RP1_level-1"},
    {"level grid, rotation pack 2 chosen", "SelectLevel", "RP", 2, "Buttons-Panel", 20, "RP2_level-1"},
    {"pack grid, rotation mode chosen", "SelectPackScene", "RP", 0, "ButtonsPanel", 2, "RP_level_pack_1"},
};

class OpenedDirectly : public ScreenFixture, public ::testing::WithParamInterface<DirectCase> {
protected:
    void ChooseBeforehand(const DirectCase& c) {
        const bool rotation = std::string(c.mode) == LevelNavigation::ROTATION_MODE;
        LevelNavigation::levelMode = c.mode;
        LevelNavigation::currentPack = c.pack;
        if (*c.mode) {
            LevelNavigation::currentMode_maxPacks = rotation ? LevelNavigation::RotationMode_maxPacks : LevelNavigation::StandartMode_maxPacks;
            LevelNavigation::currentMode_maxLevels =
                rotation ? LevelNavigation::RotationMode_maxLevels : LevelNavigation::StandartMode_maxLevels;
        }
    }
};

TEST_P(OpenedDirectly, ShowsTheStandardModeUnlessAModeWasChosen) {
    const DirectCase& c = GetParam();
    ChooseBeforehand(c);
    ASSERT_TRUE(game.Load(c.scene));
    game.Frames(2);
    Engine::GameObject* panel = Find(c.panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(static_cast<int>(panel->Children().size()), c.buttons) << c.name;
    EXPECT_EQ(game.Prefs().GetInt(c.createdKey, -1), 1) << c.name << ": the first entry starts unlocked";
    EXPECT_FALSE(game.Prefs().HasKey("LP0_level-1")) << c.name << ": no records for a pack 0";
}

INSTANTIATE_TEST_SUITE_P(Scenes, OpenedDirectly, ::testing::ValuesIn(DIRECT_CASES));

TEST_F(OpenedDirectly, TheLevelGridHeaderNamesPackOne) {
    ChooseBeforehand({"", "SelectLevel", "", 0, "", 0, ""});
    ASSERT_TRUE(game.Load("SelectLevel"));
    game.Frames(1);
    EXPECT_EQ(LevelNavigation::currentPack, 1);
    EXPECT_EQ(Child("Header", "PackTitle")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(),
              UITemplate::GamePresets::Instance().Difficulties[0].LevelGroupName);
}

class BackKeyOnTheGrids : public ScreenFixture {};

TEST_F(BackKeyOnTheGrids, HoldingTheKeyStaysAndLettingGoLeaves) {
    StartGame();
    OpenPackGrid(false);
    OpenLevelGrid(1);
    Engine::Input::BackKeyDown();
    game.Frames(10);
    EXPECT_EQ(Scene(), "SelectLevel") << "a held back key does nothing yet";
    Engine::Input::BackKeyUp();
    game.Frames(2);
    EXPECT_EQ(Scene(), "SelectPackScene");
    Engine::Input::BackKeyUp();
    game.Frames(2);
    EXPECT_EQ(Scene(), "SelectPackScene") << "a release with no press is ignored";
}

}  // namespace
