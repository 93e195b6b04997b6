// The name row of the real settings screen, typed into as a player does: it shows the chosen
// name, else the game service's name for the player, else its placeholder; a name entered with
// Enter or by tapping elsewhere is stored and sent to the service when the name rule allows it,
// with what cannot be in a name never typed at all; a refused name gives way to the old one with
// a line saying what a name may hold; the back key while typing cancels the edit and leaves the
// screen open.
#include "profile/HomeOverlaysFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/InputField.h"
#include "profile/PlayerNamePreference.h"
#include "support/FakeGameService.h"
#include "ui_state/GameManager.h"

#include <optional>

namespace {

using UITemplate::PlayerNamePreference;

class PlayerNameRow : public HomeOverlaysFixture {
protected:
    Engine::InputField& Field() {
        Engine::GameObject* object = Child("SettingsPanel", "Card/PlayerName/PlayerNameField");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<Engine::InputField>();
    }
    // True when the line `line` under the name ("PlayerNameHint", "PlayerNameRefused") is up.
    bool Shows(const std::string& line) {
        Engine::GameObject* object = Child("SettingsPanel", "Card/" + line);
        return object && object->ActiveSelf();
    }
    bool PlaceholderShown() { return Field().placeholder.Get()->Enabled(); }
    // One frame in which the keyboard gave `entries`.
    void Keyboard(const std::vector<Engine::TextEntry>& entries) {
        for (const Engine::TextEntry& entry : entries) {
            if (entry.kind == Engine::TextEntry::Kind::Text) {
                Engine::Input::TypeText(entry.text);
            } else {
                Engine::Input::PressEditKey(entry.kind);
            }
        }
        game.Frames(1);
    }
    // Taps the field, clears it with Backspace and types `text`; the edit is still open.
    void TypeName(const std::string& text) {
        Tap("PlayerNameField");
        ASSERT_TRUE(Field().IsEditing());
        Keyboard(std::vector<Engine::TextEntry>(30, {Engine::TextEntry::Kind::Backspace, {}}));
        Keyboard({{Engine::TextEntry::Kind::Text, text}});
    }
    void PressEnter() { Keyboard({{Engine::TextEntry::Kind::Enter, {}}}); }

    std::optional<TestSupport::FakeGameService> service;  // made after the game, when a test needs one
};

struct NameSources {
    const char* name;
    const char* stored;       // null: never chosen
    const char* serviceName;  // null: nobody signed in
    const char* shown;
};

class PlayerNameRowOpening : public PlayerNameRow, public ::testing::WithParamInterface<NameSources> {};

TEST_P(PlayerNameRowOpening, ShowsTheChosenNameElseTheServicesNameElseThePlaceholder) {
    const NameSources& c = GetParam();
    if (c.stored) game.Prefs().SetString(PlayerNamePreference::KEY, c.stored);
    service.emplace();
    if (c.serviceName) {
        service->localPlayer.userName = c.serviceName;
        service->SignInNow();
    }
    StartGame();
    OpenSettings();
    EXPECT_EQ(Field().GetText(), c.shown);
    EXPECT_EQ(PlaceholderShown(), std::string(c.shown).empty());
    EXPECT_TRUE(Shows("PlayerNameHint"));
    EXPECT_FALSE(Shows("PlayerNameRefused"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PlayerNameRowOpening,
    ::testing::Values(NameSources{"ChosenNameWins", "Mira", "Me", "Mira"}, NameSources{"ServiceName", nullptr, "Me", "Me"},
                      NameSources{"AccountNameMadeToFollowTheRule", nullptr, "  jo\tsmith<3 ", "jo smith3"},
                      NameSources{"ChosenNameEditedByHand", "<Ann>", "Me", "Ann"},
                      NameSources{"NobodyAtAllShowsThePlaceholder", nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<NameSources>& info) { return std::string(info.param.name); });

TEST_F(PlayerNameRow, AnEnteredNameIsStoredAndSentToTheService) {
    struct Case {
        const char* name;
        std::string typed;
        std::string taken;
    };
    const Case cases[] = {
        {"letters of any script", "Zoë Ångström", "Zoë Ångström"},
        {"the allowed marks", "o'neil_j-r.2", "o'neil_j-r.2"},
        {"spaces at either end dropped", "  Bo  ", "Bo"},
        {"what no name may hold is never typed", "An😀<n>!", "Ann"},
        {"cut at 24 letters", std::string(30, 'x'), std::string(24, 'x')},
    };
    service.emplace();
    service->SignInNow();
    StartGame();
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeName(c.typed);
        PressEnter();
        EXPECT_FALSE(Field().IsEditing());
        EXPECT_EQ(Field().GetText(), c.taken);
        EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), c.taken);
        EXPECT_EQ(service->localPlayer.userName, c.taken) << "the service renamed the player";
    }
    Tap("Close");
    OpenSettings();
    EXPECT_EQ(Field().GetText(), std::string(24, 'x')) << "the screen opens with the name taken last";
}

TEST_F(PlayerNameRow, ARefusedNameGivesWayToTheOldOneAndTheLineSaysWhy) {
    game.Prefs().SetString(PlayerNamePreference::KEY, "Mira");
    service.emplace();
    service->SignInNow();
    service->localPlayer.userName = "Mira";
    StartGame();
    OpenSettings();
    for (const char* refused : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + refused + "\"");
        TypeName(refused);
        PressEnter();
        EXPECT_EQ(Field().GetText(), "Mira");
        EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), "Mira");
        EXPECT_EQ(service->localPlayer.userName, "Mira") << "nothing is sent";
        EXPECT_TRUE(Shows("PlayerNameRefused"));
        EXPECT_FALSE(Shows("PlayerNameHint"));
    }
    TypeName("Mina");
    PressEnter();
    EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), "Mina");
    EXPECT_TRUE(Shows("PlayerNameHint")) << "a taken name brings the hint back";
    EXPECT_FALSE(Shows("PlayerNameRefused"));
}

TEST_F(PlayerNameRow, ANameIsKeptOnTheDeviceWhenTheServiceCannotTakeIt) {
    service.emplace();
    service->requestsSucceed = false;  // signed out, offline
    StartGame();
    OpenSettings();
    TypeName("Ola");
    PressEnter();
    EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), "Ola");
    EXPECT_EQ(Field().GetText(), "Ola");
}

TEST_F(PlayerNameRow, TappingCloseWhileTypingTakesTheName) {
    StartGame();
    OpenSettings();
    TypeName("Kai");
    Tap("Close");
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Home);
    EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), "Kai");
}

TEST_F(PlayerNameRow, TheBackKeyWhileTypingCancelsTheEditAndLeavesTheScreenOpen) {
    game.Prefs().SetString(PlayerNamePreference::KEY, "Mira");
    StartGame();
    OpenSettings();
    TypeName("Kai");
    Engine::Input::BackKey();
    Settle();
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    EXPECT_FALSE(Field().IsEditing());
    EXPECT_EQ(Field().GetText(), "Mira");
    EXPECT_EQ(game.Prefs().GetString(PlayerNamePreference::KEY), "Mira");
    Engine::Input::BackKey();
    Settle();
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Home) << "the next back key closes the screen";
}

}  // namespace
