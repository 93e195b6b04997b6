// Every text the game ships takes its look from a font style preset named in the scene or prefab
// file, so a language with its own look in the preset (Russian and Ukrainian have smaller sizes
// for their longer words) changes every label through the preset, also while a screen is open.
#include "screens/ScreenFixture.h"

#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui_state/GameManager.h"

#include <functional>
#include <vector>

namespace {

class FontPresets : public ScreenFixture {
protected:
    // Checks every active text of the open screen against its preset's look for `language`;
    // returns how many texts it checked.
    int ExpectEveryTextUsesItsPreset(const std::string& screen, const std::string& language) {
        int checked = 0;
        game.World().ForEachObject(
            [&](Engine::GameObject& object) {
                const auto* text = object.GetComponent<Engine::Text>();
                if (!text || !text->IsActiveAndEnabled()) return;
                ++checked;
                const auto* label = object.GetComponent<MultiLanguage::MultiLanguageText>();
                ASSERT_TRUE(label && label->GetFontStylePreset()) << screen << ": " << object.Name() << " has no preset";
                const MultiLanguage::LanguageFontPreset& look = label->GetFontStylePreset()->ForLanguage(language);
                EXPECT_EQ(text->font, look.Font) << screen << ": " << object.Name();
                EXPECT_EQ(text->fontStyle, look.FontStyle) << screen << ": " << object.Name();
                EXPECT_EQ(text->fontSize, look.Size) << screen << ": " << object.Name();
                if (text->bestFit) {
                    EXPECT_EQ(text->bestFitMaxSize, look.Size) << screen << ": " << object.Name() << " grows to the preset's size";
                }
            },
            false);
        return checked;
    }
};

class FontPresetsIn : public FontPresets, public ::testing::WithParamInterface<const char*> {};

TEST_P(FontPresetsIn, EveryShippedTextFollowsItsPresetForTheLanguage) {
    const std::string language = GetParam();
    game.Prefs().SetString(MultiLanguage::MultiLanguageManager::LANGUAGE_PREF_KEY, language);
    StartGame();
    ASSERT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), language);
    game.Frames(2);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("home", language), 0);
    ASSERT_TRUE(game.FramesUntil([] { return !UITemplate::GameManager::BlockChangeGameState(); }, 90));
    Press("LeaderBoardsButton");
    game.Frames(40);
    ASSERT_NE(Find("LeaderBoardsPanel"), nullptr);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("leaderboard list", language), 0);
    Child("LeaderBoardsPanel", "Card/Close")->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(game.FramesUntil([&] { return Find("StandardMode") != nullptr; }, 90)) << "home again";
    OpenPackGrid(false);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("pack grid", language), 0);
    OpenLevelGrid(1);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("level grid", language), 0);
    Press("Level1");
    game.Frames(2);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("level", language), 0);
    ASSERT_TRUE(game.Load("EndGameScene"));
    game.Frames(2);
    EXPECT_GT(ExpectEveryTextUsesItsPreset("end of the game", language), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontPresetsIn, ::testing::Values("en", "ru", "uk", "de"));

TEST_F(FontPresets, ChangingToRussianOnAnOpenScreenShrinksTheLabelsThroughThePreset) {
    StartGame();
    game.Frames(2);
    const Engine::Text* label = Child("StandardMode", "Label")->GetComponent<Engine::Text>();
    const int englishSize = label->bestFitMaxSize;
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("ru");
    game.Frames(2);
    EXPECT_LT(label->bestFitMaxSize, englishSize) << "the Russian look of the Button preset is smaller";
    ExpectEveryTextUsesItsPreset("home in Russian", "ru");
}

}  // namespace
