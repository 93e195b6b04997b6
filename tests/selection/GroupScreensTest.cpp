// The level-group list, a group's level grid and the statistics list on small templates of the
// test's own: entries made on every showing and removed when hidden, what each entry shows, and
// what choosing a group or a level records in the profile and the screen state.
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "profile/Scores.h"
#include "selection/LevelController.h"
#include "selection/PackageController.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using UITemplate::GameState;

// Builds a tiny world of two level groups out of JSON templates, then shows, hides and clicks the
// three list screens and checks the entries they make. The fixture writes the templates to
// temporary content, a test seeds the saved records, and Load and Show bring one list up from
// them. Choosing an entry is checked through the Scores and GameManager singletons, which outlive
// a test and are therefore reset around each one. Records have to be in place before the list is
// shown, since the entries take their texts, colours and locks from them at that moment.
const Engine::Color WHITE{1, 1, 1, 1};
// These two repeat the Easy group's colours in MANAGERS and have to change along with them. The
// parts 0, 0.25, 0.5 and 1 are exact in a float, so the colours can be compared with plain
// equality.
const Engine::Color EASY_MAIN{0.0f, 0.5f, 0.0f, 1.0f};
const Engine::Color EASY_SECOND{0.0f, 0.25f, 0.0f, 1.0f};

// The order matters: Easy has index 0 and Hard index 1, while their entries are named Package1 and
// Package2. The groups differ in level count (5 and 3), and just one has a picture, so mixing them
// up changes an expected value.
const char* const MANAGERS = R"({"format": 1, "object": {"name": "Managers", "components": [{"component": "GamePresets",
    "Difficulties": [
      {"LevelGroupName": "Easy", "TotalLevel": 5, "MainColor": [0, 0.5, 0, 1], "SecondColor": [0, 0.25, 0, 1]},
      {"LevelGroupName": "Hard", "TotalLevel": 3, "MainColor": [0.5, 0, 0, 1], "SecondColor": [0.25, 0, 0, 1],
       "Emoji": "art/star.svg"}]}]}})";

// The component's references are paths from the template's own root name, GroupEntry, although the
// entries made from it are found as Package1 and Package2. Emoji starts inactive, so seeing it
// active proves that the group's picture switched it on.
const char* const GROUP_ENTRY = R"({"format": 1, "object": {"name": "GroupEntry", "rectTransform": {},
    "components": [{"component": "Image"}, {"component": "Button"},
                   {"component": "PackageController", "_difficultyText": "GroupEntry/Name", "_levelsText": "GroupEntry/Levels",
                    "_difficultyImage": "GroupEntry", "_emojiImage": "GroupEntry/Emoji"}],
    "children": [
      {"name": "Name", "rectTransform": {}, "components": [{"component": "Text"}, {"component": "MultiLanguageText"}]},
      {"name": "Levels", "rectTransform": {}, "components": [{"component": "Text"}]},
      {"name": "Emoji", "active": false, "rectTransform": {}, "components": [{"component": "Image"}]}]}})";

// The face image sits on the root and the number on a child, which lets a test read the two
// colours apart.
const char* const LEVEL_BUTTON = R"({"format": 1, "object": {"name": "GroupLevel", "rectTransform": {},
    "components": [{"component": "Image"}, {"component": "Button"},
                   {"component": "LevelController", "_levelText": "GroupLevel/Number", "_levelImage": "GroupLevel"}],
    "children": [{"name": "Number", "rectTransform": {}, "components": [{"component": "Text"}]}]}})";

// Unlike the other two templates this one has no Button, so Click cannot be used on its entries.
const char* const STATISTIC_ROW = R"({"format": 1, "object": {"name": "Row", "rectTransform": {},
    "components": [{"component": "Image"},
                   {"component": "StatisticController", "_difficultyText": "Row/Name", "_levelsText": "Row/Levels",
                    "_timeText": "Row/Time", "_difficultyImage": "Row"}],
    "children": [
      {"name": "Name", "rectTransform": {}, "components": [{"component": "Text"}, {"component": "MultiLanguageText"}]},
      {"name": "Levels", "rectTransform": {}, "components": [{"component": "Text"}]},
      {"name": "Time", "rectTransform": {}, "components": [{"component": "Text"}]}]}})";

// A canvas with the three lists, each hidden until a test shows it.
const char* const SCREENS = R"({"format": 1, "objects": [
    {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [
      {"name": "Groups", "active": false, "rectTransform": {},
       "components": [{"component": "PackagesManager", "_packagePrefab": "GroupEntry", "_packages": "Canvas/Groups/List"}],
       "children": [{"name": "List", "rectTransform": {}}]},
      {"name": "Grid", "active": false, "rectTransform": {},
       "components": [{"component": "Image"},
                      {"component": "LevelsManager", "_levelPrefab": "GroupLevel", "_levels": "Canvas/Grid/List",
                       "_currentDifficultyText": "Canvas/Grid/Title", "_completedLevelsText": "Canvas/Grid/Count",
                       "_levelsImage": "Canvas/Grid"}],
       "children": [
         {"name": "List", "rectTransform": {}},
         {"name": "Title", "rectTransform": {}, "components": [{"component": "Text"}, {"component": "MultiLanguageText"}]},
         {"name": "Count", "rectTransform": {}, "components": [{"component": "Text"}]}]},
      {"name": "Statistics", "active": false, "rectTransform": {},
       "components": [{"component": "StatisticManager", "_statisticPrefab": "Row", "_statistics": "Canvas/Statistics/List"}],
       "children": [{"name": "List", "rectTransform": {}}]}]}]})";

class GroupScreens : public ::testing::Test {
protected:
    // The resets come first, so a group index, screen state or preset left by an earlier test
    // cannot leak in. The file names have to match the prefab names in SCREENS: "_packagePrefab":
    // "GroupEntry" is served by resources/GroupEntry.json. A test may still replace a file
    // afterwards, as long as it does so before Load.
    GroupScreens() {
        UITemplate::GameManager::Reset();
        UITemplate::Scores::Reset();
        UITemplate::GamePresets::Reset();
        MultiLanguage::MultiLanguageManager::Reset();
        content.Write("resources/Managers.json", MANAGERS);
        content.Write("resources/GroupEntry.json", GROUP_ENTRY);
        content.Write("resources/GroupLevel.json", LEVEL_BUTTON);
        content.Write("resources/Row.json", STATISTIC_ROW);
        content.Write("scenes/GroupScreens.json", SCREENS);
        content.Write("art/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    }
    // Runs while the harness and the content are both still alive, because members are destroyed
    // after the destructor's body.
    ~GroupScreens() override {
        UITemplate::GameManager::Reset();
        UITemplate::Scores::Reset();
        UITemplate::GamePresets::Reset();
    }

    void Load() {
        ASSERT_TRUE(game.Load("GroupScreens"));
        game.Frames(1);
    }
    // Switching the list's object on or off is what makes it fill or clear itself. The frame that
    // follows lets the change take effect before the test looks at the entries.
    void Show(const char* list, bool shown) {
        Engine::GameObject* canvas = game.World().Find("Canvas");
        canvas->FindChild(list)->SetActive(shown);
        game.Frames(1);
    }
    // The list has to be one of the canvas's direct children, each of which holds its entries
    // under a child called List: "Grid" gives the path Grid/List.
    Engine::GameObject& ListOf(const char* list) { return *game.World().Find("Canvas")->FindChild(std::string(list) + "/List"); }
    Engine::GameObject& Entry(const char* list, const std::string& name) {
        Engine::GameObject* entry = ListOf(list).FindChild(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }
    std::string TextOf(Engine::GameObject& entry, const char* part) {
        return entry.FindChild(part)->GetComponent<Engine::Text>()->text;
    }
    // Presses the button component itself, so neither the entry's position nor its size matters.
    // The frame lets the outcome of the press settle before it is checked.
    void Click(Engine::GameObject& entry) {
        entry.GetComponent<Engine::Button>()->Press();
        game.Frames(1);
    }

    // Members are built in the order they are declared and destroyed in reverse, so the content
    // goes away before the harness does.
    TestSupport::GameHarness game;
    TestSupport::TempContent content;  // after the harness: its root wins while the test runs
};

TEST_F(GroupScreens, TheGroupListShowsEachGroupAndChoosingOneOpensItsLevels) {
    // The key is the group's name in capitals after "Completed_", and the value is its number of
    // completed levels. With Hard's three levels this gives "2/3"; Easy has no such entry and
    // counts as 0, hence "0/5".
    game.Prefs().SetInt("Completed_HARD", 2);
    Load();
    Show("Groups", true);
    ASSERT_EQ(ListOf("Groups").Children().size(), 2u);
    Engine::GameObject& easy = Entry("Groups", "Package1");
    Engine::GameObject& hard = Entry("Groups", "Package2");
    EXPECT_EQ(easy.FindChild("Name")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(), "Easy");
    EXPECT_EQ(TextOf(easy, "Levels"), "0/5");
    EXPECT_EQ(TextOf(hard, "Levels"), "2/3");
    EXPECT_EQ(easy.GetComponent<Engine::UiImage>()->color, EASY_MAIN);
    EXPECT_FALSE(easy.FindChild("Emoji")->ActiveSelf()) << "a group without a picture leaves it hidden";
    EXPECT_TRUE(hard.FindChild("Emoji")->ActiveSelf());
    EXPECT_EQ(hard.FindChild("Emoji")->GetComponent<Engine::UiImage>()->sprite.path, "art/star.svg");
    // The index counts from 0 while the entry names count from 1, so Package2 carries index 1.
    EXPECT_EQ(hard.GetComponent<PackageController>()->Index(), 1);

    Click(hard);
    // Hard is chosen rather than Easy because the group index is 0 after a reset; a click that
    // recorded nothing would look the same as choosing Easy.
    EXPECT_EQ(UITemplate::Scores::Instance().CurrentLevelGroupIndex, 1);
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::Levels);
}

TEST_F(GroupScreens, EveryShowingStartsFromTheRecordsAsTheyAreThen) {
    struct Step {
        const char* list;
        const char* entry;
        size_t entries;
    };
    // The counts follow from MANAGERS: two groups, the five levels of Easy, and one statistics row
    // for each of the two groups.
    for (const Step& s : {Step{"Groups", "Package1", 2u}, Step{"Grid", "Level1", 5u}, Step{"Statistics", "StatisticEasy", 2u}}) {
        SCOPED_TRACE(s.list);
        // Each round completes a level, so the store is emptied before the next one, which again
        // has to start with nothing completed.
        game.Prefs().DeleteAll();
        Load();
        Show(s.list, true);
        Show(s.list, false);
        EXPECT_TRUE(ListOf(s.list).Children().empty()) << "hiding removes the entries";
        // Recorded while the list is hidden, so the new values can only come from the next
        // showing. One completed level of Easy in 20 seconds should read "1/5" in the group list
        // and "0:20" in the statistics, and should open level 2 in the grid.
        UITemplate::GamePresets::Instance().Difficulties[0].SetLevelCompleted(1, 20.0f);
        Show(s.list, true);
        // Entries surviving from the first showing would add to the count, for example four groups
        // instead of two.
        EXPECT_EQ(ListOf(s.list).Children().size(), s.entries) << "no entry of the last showing is left";
        Engine::GameObject& first = Entry(s.list, s.entry);
        if (std::string(s.list) == "Groups") {
            EXPECT_EQ(TextOf(first, "Levels"), "1/5");
        } else if (std::string(s.list) == "Statistics") {
            EXPECT_EQ(TextOf(first, "Time"), "0:20");
        } else if (std::string(s.list) == "Grid") {
            // Level 2 is checked instead of the first entry because level 1 is available even with
            // nothing completed.
            EXPECT_TRUE(Entry(s.list, "Level2").GetComponent<LevelController>()->Available());
        }
    }
}

TEST_F(GroupScreens, TheLevelGridOffersTheCompletedLevelsAndTheNextOne) {
    // Three completed levels make 4 the next one: levels 1 to 4 are available and 5 stays locked,
    // which covers both sides of the limit.
    game.Prefs().SetInt("Completed_EASY", 3);
    Load();
    Show("Grid", true);
    Engine::GameObject& grid = *game.World().Find("Grid");
    EXPECT_EQ(grid.FindChild("Title")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(), "Easy");
    EXPECT_EQ(TextOf(grid, "Count"), "3/5");
    EXPECT_EQ(grid.GetComponent<Engine::UiImage>()->color, EASY_MAIN);
    ASSERT_EQ(ListOf("Grid").Children().size(), 5u);
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        Engine::GameObject& button = Entry("Grid", "Level" + std::to_string(number));
        const bool available = number <= 4;
        EXPECT_EQ(button.GetComponent<LevelController>()->Available(), available);
        EXPECT_EQ(TextOf(button, "Number"), std::to_string(number));
        // The two looks swap their colours: an available level has a white face and a number in
        // the group's main colour, a locked one has a face in the second colour and a white
        // number.
        EXPECT_EQ(button.GetComponent<Engine::UiImage>()->color, available ? WHITE : EASY_SECOND);
        EXPECT_EQ(button.FindChild("Number")->GetComponent<Engine::Text>()->color, available ? EASY_MAIN : WHITE);
    }

    // The locked level is clicked first, while the state is still None and the level index still
    // 0. After the click on level 4 these checks could no longer show that level 5 did nothing.
    Click(Entry("Grid", "Level5"));
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::None) << "a locked level does nothing";
    EXPECT_EQ(UITemplate::Scores::Instance().CurrentLevelIndex, 0);
    Click(Entry("Grid", "Level4"));
    EXPECT_EQ(UITemplate::Scores::Instance().CurrentLevelIndex, 4);
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::GamePlay);
}

TEST_F(GroupScreens, TheGridShowsTheProfilesCurrentGroup) {
    // Set before the grid is shown, because that is when it picks its group. Index 1 is Hard, so
    // three buttons and "0/3" are expected where the default index 0 would give five and "0/5".
    UITemplate::Scores::Instance().CurrentLevelGroupIndex = 1;
    Load();
    Show("Grid", true);
    EXPECT_EQ(ListOf("Grid").Children().size(), 3u);
    EXPECT_EQ(TextOf(*game.World().Find("Grid"), "Count"), "0/3");
}

TEST_F(GroupScreens, AnEntryTemplateWithoutItsComponentLeavesTheListEmpty) {
    // Replaces the row the constructor wrote, before anything is loaded. The object is still valid
    // but lacks the component that the list needs to fill it.
    content.Write("resources/Row.json", R"({"format": 1, "object": {"name": "Row", "rectTransform": {}}})");
    // The guard has to exist before the list is shown, since the message is logged while the
    // entries are being made.
    TestSupport::LogGuard log;
    log.Expect("StatisticManager: resources/Row.json has no StatisticController; entry left out");
    Load();
    Show("Statistics", true);
    EXPECT_TRUE(ListOf("Statistics").Children().empty());
}

}  // namespace
