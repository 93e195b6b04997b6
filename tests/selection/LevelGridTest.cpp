// The level grid on a fresh store and after wins: locks, colours, best stars, solved marks, the
// header's star count, the entries it creates, and which levels open their scene.
#include "screens/ScreenFixture.h"

#include "localization/MultiLanguageText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "puzzle/LevelNavigation.h"
#include "profile/ProgressRecords.h"

namespace {

// Opens the level grid the way a player does, through StartGame, OpenPackGrid and OpenLevelGrid,
// and checks the buttons against the saved progress. Tests that need earlier progress write it to
// the store before StartGame, and the grid adds entries for the levels it shows. The helpers look
// objects up by name in the current scene, so they work only once a grid is open. Levels and packs
// are counted from 1 throughout, also in the store's keys.
const Engine::Color WHITE{1, 1, 1, 1};

class LevelGrid : public ScreenFixture {
protected:
    Engine::GameObject* Level(int level) { return Find("Level" + std::to_string(level)); }
    // A part that does not exist counts as not shown, just like an inactive one.
    bool Shows(int level, const char* part) {
        Engine::GameObject* object = Level(level)->FindChild(part);
        return object && object->ActiveSelf();
    }
    // Tells a lit star by its picture, not by whether it is active, since all three star objects
    // are expected to exist on every button asked about. Each comparison adds 1 or 0.
    int LitStars(int level) {
        int lit = 0;
        for (const char* star : {"LevelUnlocked/Star1", "LevelUnlocked/Star2", "LevelUnlocked/Star3"}) {
            lit += Level(level)->FindChild(star)->GetComponent<Engine::UiImage>()->sprite.path == "art/star.svg";
        }
        return lit;
    }
    Engine::Color Face(int level) { return Level(level)->GetComponent<Engine::UiImage>()->color; }
    Engine::Color Number(int level) { return Level(level)->FindChild("Number")->GetComponent<Engine::Text>()->color; }
    std::string Header() { return Child("Header", "StarsRow/CollectedStars")->GetComponent<Engine::Text>()->text; }
    // Counts every child of the panel, so the panel may hold nothing but level buttons.
    int LevelButtons() { return static_cast<int>(Find("Buttons-Panel")->Children().size()); }
    // Packs count from 1 and the group list from 0, so pack 1 uses the group at index 0.
    const UITemplate::LevelGroup& Group(int pack) {
        return UITemplate::GamePresets::Instance().Difficulties[static_cast<size_t>(pack - 1)];
    }
};

TEST_F(LevelGrid, AFreshPackOffersLevelOneAndLocksTheRestInThePackColours) {
    StartGame();
    OpenPackGrid(false);
    OpenLevelGrid(1);
    // Has to hold before going on, as the loop below looks up level 40 by name. Forty levels of
    // three stars each also explain the header's 120.
    ASSERT_EQ(LevelButtons(), 40);
    EXPECT_EQ(Header(), "0/120");
    EXPECT_EQ(Child("Header", "PackTitle")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(),
              Group(1).LevelGroupName);
    EXPECT_EQ(Find("Header")->GetComponent<Engine::UiImage>()->color, Group(1).MainColor);

    EXPECT_EQ(Face(1), WHITE);
    EXPECT_EQ(Number(1), Group(1).MainColor);
    EXPECT_TRUE(Shows(1, "LevelUnlocked"));
    EXPECT_FALSE(Shows(1, "LockImage"));
    EXPECT_FALSE(Shows(1, "LevelCompleted"));
    EXPECT_EQ(LitStars(1), 0);
    // The first locked level, one from the middle and the last one stand for the rest.
    for (int level : {2, 17, 40}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Level(level)->FindChild("Number")->GetComponent<Engine::Text>()->text, std::to_string(level));
        EXPECT_EQ(Face(level), Group(1).SecondColor);
        EXPECT_EQ(Number(level), WHITE);
        EXPECT_TRUE(Shows(level, "LockImage"));
        EXPECT_EQ(Level(level)->FindChild("LockImage")->GetComponent<Engine::UiImage>()->color, Group(1).MainColor);
        EXPECT_FALSE(Shows(level, "LevelUnlocked"));
    }
    // Opening the grid created these entries: 1 means unlocked and 0 locked. The fallback of -1
    // keeps a missing entry from passing for a stored 0.
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-1", -1), 1);
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-40", -1), 0);
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-40stars", -1), 0);
}

TEST_F(LevelGrid, WinsShowBestStarsSolvedMarksAndTheNextLevelUnlocked) {
    // The grids showed pack 1 and its level 1 (creating their entries) before it was played.
    ProgressRecords::ReadOrCreatePack(game.Prefs(), "LP", 0);
    ProgressRecords::ReadOrCreateLevel(game.Prefs(), "LP", 1, 0);
    // Pack 1, level 1, solved with 3 stars, in a mode with 40 levels a pack and 4 packs. The next
    // line gives level 2 one star, so the header adds up to 3 + 1 = 4.
    ProgressRecords::RecordSolvedLevel(game.Prefs(), "LP", 1, 1, 3, 40, 4);
    ProgressRecords::RecordSolvedLevel(game.Prefs(), "LP", 1, 2, 1, 40, 4);
    StartGame();
    OpenPackGrid(false);
    OpenLevelGrid(1);
    EXPECT_EQ(Header(), "4/120");
    EXPECT_EQ(LitStars(1), 3);
    EXPECT_EQ(LitStars(2), 1);
    EXPECT_EQ(LitStars(3), 0);
    EXPECT_TRUE(Shows(1, "LevelCompleted"));
    EXPECT_TRUE(Shows(2, "LevelCompleted"));
    EXPECT_FALSE(Shows(3, "LevelCompleted")) << "unlocked, not solved yet";
    // Solving level 2 unlocked level 3 and no more, which is why level 4 still shows its lock.
    EXPECT_EQ(Face(3), WHITE);
    EXPECT_TRUE(Shows(4, "LockImage"));
}

TEST_F(LevelGrid, RotationPacksHoldTwentyLevelsOutOfSixtyStars) {
    StartGame();
    OpenPackGrid(true);
    OpenLevelGrid(1);
    EXPECT_EQ(LevelButtons(), 20);
    EXPECT_EQ(Header(), "0/60");
    EXPECT_TRUE(game.Prefs().HasKey("RP1_level-20"));
    EXPECT_FALSE(game.Prefs().HasKey("LP1_level-1")) << "the modes never share an entry";
}

TEST_F(LevelGrid, AnUnlockedLevelOpensItsSceneALockedOneDoesNothing) {
    // Pack 2 and its level 7 are unlocked directly in the store, without any wins. Level 8 has no
    // entry and therefore comes up locked.
    game.Prefs().SetInt("LP_level_pack_2", 1);
    game.Prefs().SetInt("LP2_level-7", 1);
    StartGame();
    OpenPackGrid(false);
    OpenLevelGrid(2);
    // The locked level goes first, because pressing level 7 leaves the grid.
    Press("Level8");
    EXPECT_EQ(Scene(), "SelectLevel");
    Press("Level7");
    EXPECT_EQ(LevelNavigation::currentLevel, 7);
    // The scene's name is built like the level's key in the store: mode, pack, then the level,
    // here LP, 2 and 7.
    EXPECT_EQ(Scene(), "LP2_level-7");
}

}  // namespace
