// The language screen opened from the real settings screen: every shipped language by its own
// name, in list order, each in its own look (Russian and Ukrainian in their preset
// alternative, whatever language is current), the current one marked; a tap makes its language
// current, re-translates every live text at once and returns to the settings screen, also over a
// level paused in its first second, whose pause panel and result then speak the new language.
#include "profile/HomeOverlaysFixture.h"

#include "localization/FontStylePreset.h"
#include "localization/LanguageButton.h"
#include "localization/LanguageFile.h"
#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui_state/GameManager.h"

namespace {

class LanguageScreen : public HomeOverlaysFixture {
protected:
    void OpenLanguages() {
        StartGame();
        OpenSettings();
        Tap("Language");
        ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Languages);
    }
    // The entries in the order they are listed.
    std::vector<MultiLanguage::LanguageButton*> Entries() {
        std::vector<MultiLanguage::LanguageButton*> entries;
        Engine::GameObject* list = Child("LanguagesPanel", "Card/List");
        EXPECT_NE(list, nullptr) << "the language screen is up";
        if (!list) return entries;
        for (Engine::GameObject* child : list->Children()) {
            if (auto* entry = child->GetComponent<MultiLanguage::LanguageButton>()) entries.push_back(entry);
        }
        return entries;
    }
    std::vector<std::string> MarkedCodes() {
        std::vector<std::string> marked;
        for (auto* entry : Entries()) {
            if (entry->_languageImage.Get()->Enabled()) marked.push_back(entry->LanguageCode());
        }
        return marked;
    }
    // The ids of the active labels that do not show their German text; fails the test when
    // fewer than `atLeast` labels with an id are active (the screen was not the one meant).
    std::vector<std::string> LabelsNotInGerman(int atLeast) {
        const MultiLanguage::LanguageFile german = MultiLanguage::LanguageFile::Read("de");
        std::vector<std::string> wrong;
        int checked = 0;
        for (auto* label : game.World().FindObjectsOfType<MultiLanguage::MultiLanguageText>()) {
            if (label->TranslateId().empty() || !label->Owner().ActiveInHierarchy()) continue;
            ++checked;
            if (label->Text() != german.entries.at(label->TranslateId())) wrong.push_back(label->TranslateId());
        }
        EXPECT_GE(checked, atLeast) << "labels looked at";
        return wrong;
    }
    void BackKey() {
        Engine::Input::BackKey();
        Settle();
    }
    static const Engine::Text& NameOf(const MultiLanguage::LanguageButton& entry) {
        return *entry._languageText.Get()->GetComponent<Engine::Text>();
    }
};

TEST_F(LanguageScreen, ListsEveryShippedLanguageByItsOwnNameInItsOwnLookWithTheCurrentOneMarked) {
    OpenLanguages();
    const MultiLanguage::Languages shipped = MultiLanguage::Languages::Load();
    const auto body = MultiLanguage::FontStylePreset::Load("FontStylePresets/Body");
    ASSERT_NE(body, nullptr);
    for (const char* current : {"en", "ru"}) {
        SCOPED_TRACE(current);
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(current);
        game.Frames(2);
        const auto entries = Entries();
        ASSERT_EQ(entries.size(), shipped.LanguageList.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const MultiLanguage::Language& language = shipped.LanguageList[i];
            SCOPED_TRACE(language.LanguageCode);
            EXPECT_EQ(entries[i]->LanguageCode(), language.LanguageCode) << "list order";
            EXPECT_EQ(NameOf(*entries[i]).text, language.LanguageString);
            EXPECT_EQ(NameOf(*entries[i]).bestFitMaxSize, body->ForLanguage(language.LanguageCode).Size);
        }
        EXPECT_EQ(MarkedCodes(), std::vector<std::string>{current});
    }
    EXPECT_NE(body->ForLanguage("ru").Size, body->ForLanguage("en").Size) << "Russian has an alternative look";
}

TEST_F(LanguageScreen, ChoosingGermanTranslatesEveryLiveTextAtOnceAndReturnsToSettings) {
    OpenLanguages();
    Tap("Language_de");
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    EXPECT_FALSE(Find("LanguagesPanel")) << "the language screen has gone";
    EXPECT_EQ(game.Prefs().GetString("Language"), "de");

    EXPECT_EQ(LabelsNotInGerman(6), std::vector<std::string>{}) << "the settings screen";
    EXPECT_EQ(Child("SettingsPanel", "Card/Language/Value")->GetComponent<Engine::Text>()->text, "Deutsch");

    Tap("Language");
    EXPECT_EQ(MarkedCodes(), std::vector<std::string>{"de"}) << "exactly one entry is marked after a choice";
}

TEST_F(LanguageScreen, GermanChosenFromAPausedLevelShowsAtOnceAndTheFinishedLevelIsGermanThroughout) {
    StartGame();
    Tap("StandardMode");
    Tap("Pack1");
    Tap("Level1");
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "LP1_level-1");
    BackKey();
    ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Pause);
    Tap("SettingsButton");
    Tap("Language");
    Tap("Language_de");
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    EXPECT_EQ(LabelsNotInGerman(8), std::vector<std::string>{}) << "settings over the paused level";
    Tap("Close");
    ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Pause);
    EXPECT_EQ(LabelsNotInGerman(4), std::vector<std::string>{}) << "the pause panel";
    BackKey();
    ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::GamePlay);
    game.Frames(60);  // the tiles paused while growing in finish first (one not grown in yet can't be taken)

    // The level's vertical straight one cell to the left completes the track.
    game.Press({1.59f, 1.06f});
    game.Frames(2);
    game.Move({0.53f, 1.06f});
    game.Frames(10);
    game.Release({0.53f, 1.06f});
    ASSERT_TRUE(game.FramesUntil([&] { return Find("Next") != nullptr; }, 400)) << "the level is won";
    game.Frames(60);
    EXPECT_EQ(LabelsNotInGerman(3), std::vector<std::string>{}) << "the level and its result";
}

TEST_F(LanguageScreen, ChoosingTheCurrentLanguageLoadsNothingAndStillReturnsToSettings) {
    OpenLanguages();
    int loads = 0;
    const Engine::SubscriptionId id = MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe([&] { ++loads; });
    Tap("Language_en");
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Unsubscribe(id);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    EXPECT_FALSE(Find("LanguagesPanel"));
}

}  // namespace
