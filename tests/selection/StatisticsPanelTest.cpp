// The statistics panel of the pack grid, played as a player would: its button opens it with one
// row per pack showing the stored statistics, the back key and the Close button close it before
// the back action leaves the grid, and each opening reads the statistics as they are then.
#include "screens/ScreenFixture.h"

#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "ui_state/GameManager.h"

#include <string>

namespace {

using UITemplate::GameState;

// These tests drive the panel through the screen fixture by pressing named buttons, running frames
// and looking up objects by name. Opening and closing both run over several frames, during which
// GameManager blocks state changes, so Open and Closes wait for the panel's presence to change and
// for that block to lift, for at most 60 frames. A test brings up the pack grid before it presses
// Statistics. Row checks then find each pack's row as "Statistic" plus its group name and compare
// its texts with the stored values.
class StatisticsPanel : public ScreenFixture {
protected:
    // Presence is all this tells: the panel is already found while its opening animation is still
    // running, so waiting code must also look at BlockChangeGameState.
    bool PanelShown() { return Find("StatisticsPanel") != nullptr; }
    // Opens the panel and runs until its show animation ended.
    void Open() {
        Press("Statistics");
        // Both conditions are needed, because the panel exists from the press on while state
        // changes stay blocked until the animation ends. A failed ASSERT returns from this helper
        // and not from the test that called it.
        ASSERT_TRUE(game.FramesUntil([&] { return PanelShown() && !UITemplate::GameManager::BlockChangeGameState(); }, 60));
    }
    // Runs until the panel's hide animation ended and it is gone.
    bool Closes() {
        // The outcome is returned instead of asserted, so each caller decides whether a panel that
        // stays open ends the test.
        return game.FramesUntil([&] { return !PanelShown() && !UITemplate::GameManager::BlockChangeGameState(); }, 60);
    }
    std::string RowText(const std::string& group, const char* part) {
        // A missing object gives a text such as "<no Time>", which makes the comparison fail with
        // a readable message instead of dereferencing null.
        Engine::GameObject* object = Child("Statistic" + group, part);
        return object ? object->GetComponent<Engine::Text>()->text : "<no " + std::string(part) + ">";
    }
    // The result of Find is used without a null check, so call this only while the panel is open.
    int Rows() { return static_cast<int>(Find("Rows")->Children().size()); }
    // The order of this list is the order expected of the rows, and its elements also serve to
    // record a completed level while the game runs.
    const std::vector<UITemplate::LevelGroup>& Groups() { return UITemplate::GamePresets::Instance().Difficulties; }
};

TEST_F(StatisticsPanel, ShowsEveryPackWithItsStoredStatistics) {
    struct Stored {
        const char* group;
        const char* keyName;  // the group name as the statistics keys spell it
        int completed;        // -1: nothing stored
        float averageSeconds;
        const char* levels;
        const char* time;
    };
    // Times are minutes and two-digit seconds with the fraction left out: 65.4 gives 1:05. Minutes
    // do not roll over into hours, so 3725 seconds is 62 * 60 + 5 and shows as 62:05.
    const Stored stored[] = {
        {"Easy", "EASY", 12, 65.4f, "12/40", "1:05"},
        {"Medium", "MEDIUM", 3, 3725.0f, "3/40", "62:05"},
        {"Hard", "HARD", -1, 0.0f, "0/40", "0:00"},
        {"Expert", "EXPERT", 40, 48.2f, "40/40", "0:48"},
    };
    for (const Stored& s : stored) {
        // Hard gets no keys at all, so its row checks the defaults for absent statistics and not a
        // stored zero.
        if (s.completed < 0) continue;
        game.Prefs().SetInt(std::string("Completed_") + s.keyName, s.completed);
        game.Prefs().SetFloat(std::string("AverageTime_") + s.keyName, s.averageSeconds);
    }
    StartGame();
    OpenPackGrid(false);
    EXPECT_FALSE(PanelShown());
    Open();
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::Statistics);
    ASSERT_EQ(Rows(), 4);
    // One index walks the expected data, the row objects and the presets together, so a row in the
    // wrong place fails. The row count asserted above keeps the index within the children.
    for (size_t i = 0; i < std::size(stored); ++i) {
        const Stored& s = stored[i];
        SCOPED_TRACE(s.group);
        EXPECT_EQ(Find("Rows")->Children()[i]->Name(), std::string("Statistic") + s.group) << "in the presets' order";
        EXPECT_EQ(RowText(s.group, "Levels"), s.levels);
        EXPECT_EQ(RowText(s.group, "Time"), s.time);
        auto* name = Child(std::string("Statistic") + s.group, "Name")->GetComponent<MultiLanguage::MultiLanguageText>();
        EXPECT_EQ(name->TranslateId(), s.group);
        EXPECT_EQ(name->Text(), MultiLanguage::MultiLanguageManager::GetTranslateString(s.group));
        EXPECT_EQ(Find(std::string("Statistic") + s.group)->GetComponent<Engine::UiImage>()->color, Groups()[i].MainColor);
    }
}

TEST_F(StatisticsPanel, BackClosesThePanelFirstThenLeavesTheGrid) {
    StartGame();
    OpenPackGrid(false);
    Open();
    Back();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Scene(), "SelectPackScene") << "the back key closed the panel only";
    // Closing the panel puts the state back to Home although the pack grid is still the scene, and
    // the next Back relies on that to leave the grid.
    EXPECT_EQ(UITemplate::GameManager::GameState(), GameState::Home);
    Back();
    EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(StatisticsPanel, BackDuringTheOpeningAnimationKeepsTheGrid) {
    StartGame();
    OpenPackGrid(false);
    Press("Statistics");
    ASSERT_TRUE(PanelShown());
    // Without this check the test could pass with the animation already over, and the early Back
    // would not be exercised.
    ASSERT_TRUE(UITemplate::GameManager::BlockChangeGameState()) << "still growing in";
    Back();
    EXPECT_EQ(Scene(), "SelectPackScene");
    game.FramesUntil([] { return !UITemplate::GameManager::BlockChangeGameState(); }, 60);
    // The first Back must have been dropped, not kept for later. Had it closed the panel once the
    // block lifted, this one would leave the grid and the last scene check would fail.
    Back();
    EXPECT_TRUE(Closes());
    EXPECT_EQ(Scene(), "SelectPackScene");
}

TEST_F(StatisticsPanel, TheCloseButtonClosesItAndTheNextOpeningReadsTheStatisticsAgain) {
    StartGame();
    OpenPackGrid(false);
    Open();
    EXPECT_EQ(RowText("Easy", "Levels"), "0/40");
    Press("Close");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Scene(), "SelectPackScene");

    // Two completed levels and 30 seconds give the expected average of 30 / 2 = 15 seconds, shown
    // as 0:15.
    Groups()[0].SetLevelCompleted(2, 30.0f);
    Open();
    EXPECT_EQ(Rows(), 4) << "the rows of the last opening are gone";
    EXPECT_EQ(RowText("Easy", "Levels"), "2/40");
    EXPECT_EQ(RowText("Easy", "Time"), "0:15");
}

TEST_F(StatisticsPanel, APackGridOpenedFirstLeavesTheHomeScreensFirstShowingToIt) {
    // Loading the grid directly skips StartGame, so the home screen is reached for the first time
    // by the last Back. Opening and closing the panel before that must not use up its "firstShow"
    // animation.
    ASSERT_TRUE(game.Load("SelectPackScene"));
    game.Frames(3);
    Press("Statistics");
    ASSERT_TRUE(game.FramesUntil([] { return !UITemplate::GameManager::BlockChangeGameState(); }, 60));
    Back();
    ASSERT_TRUE(Closes());
    Back();
    ASSERT_EQ(Scene(), "HomeScene");
    EXPECT_TRUE(Find("HomePanel")->GetComponent<Engine::Animator>()->IsInState("firstShow"));
}

class StatisticsPanelLanguage : public StatisticsPanel, public ::testing::WithParamInterface<const char*> {};

TEST_P(StatisticsPanelLanguage, NamesThePanelItsColumnsAndItsPacks) {
    // The language has to be set before the game starts; the assertion after StartGame confirms
    // that it was taken up, so the texts below are checked in that language.
    Engine::Application::SetSystemLanguage(GetParam());
    StartGame();
    ASSERT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), GetParam());
    OpenPackGrid(false);
    Open();
    const char* labels[] = {"TitleRow/Title", "Hint", "Headers/Completed", "Headers/AverageTime", "Close/Label"};
    for (const char* label : labels) {
        Engine::GameObject* object = Child("StatisticsPanel", std::string("Card/") + label);
        ASSERT_NE(object, nullptr) << label;
        auto* text = object->GetComponent<MultiLanguage::MultiLanguageText>();
        // The comparison on the next line would also hold if both texts were empty, so emptiness
        // is ruled out first.
        EXPECT_FALSE(text->Text().empty()) << label;
        EXPECT_EQ(text->Text(), MultiLanguage::MultiLanguageManager::GetTranslateString(text->TranslateId())) << label;
    }
    for (const UITemplate::LevelGroup& group : Groups()) {
        const std::string shown =
            Child("Statistic" + group.LevelGroupName, "Name")->GetComponent<MultiLanguage::MultiLanguageText>()->Text();
        EXPECT_EQ(shown, MultiLanguage::MultiLanguageManager::GetTranslateString(group.LevelGroupName));
    }
}

// Each code runs the test once as its own case; a further language is covered only after it is
// added here.
INSTANTIATE_TEST_SUITE_P(Shipped, StatisticsPanelLanguage,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt", "nl", "pl", "tr", "ru", "uk"));

}  // namespace
