// The language screen opened from the real settings screen: every shipped language by its own
// name, in list order, each in its own look (Russian and Ukrainian in their preset
// alternative, whatever language is current), the current one marked; a tap makes its language
// current, re-translates every live text at once and returns to the settings screen.
#include "profile/HomeOverlaysFixture.h"

#include "localization/FontStylePreset.h"
#include "localization/LanguageButton.h"
#include "localization/LanguageFile.h"
#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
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

    const MultiLanguage::LanguageFile german = MultiLanguage::LanguageFile::Read("de");
    int checked = 0;
    for (auto* label : game.World().FindObjectsOfType<MultiLanguage::MultiLanguageText>()) {
        if (label->TranslateId().empty() || !label->Owner().ActiveInHierarchy()) continue;
        ++checked;
        EXPECT_EQ(label->Text(), german.entries.at(label->TranslateId())) << label->TranslateId();
    }
    EXPECT_GT(checked, 5) << "the settings screen's labels were looked at";
    EXPECT_EQ(Child("SettingsPanel", "Card/Language/Value")->GetComponent<Engine::Text>()->text, "Deutsch");

    Tap("Language");
    EXPECT_EQ(MarkedCodes(), std::vector<std::string>{"de"}) << "exactly one entry is marked after a choice";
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
