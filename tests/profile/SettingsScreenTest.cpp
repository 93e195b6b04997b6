// The settings screen of the real home screen, driven by taps: it opens with the stored
// switches and their pictures, each switch row flips the profile's switch (the music stops at
// the tap, effects off silences every click), the language row names the current language and
// follows a change at once, the link rows open their pages and closing saves the game.
#include "profile/HomeOverlaysFixture.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "profile/GameScores.h"
#include "profile/Scores.h"
#include "services/Utilities.h"
#include "ui_state/GameManager.h"

#include <nlohmann/json.hpp>

namespace {

// Adds to the overlay fixture ways to read what the player sees and hears: the pictures and label
// colour from the panel's objects, the music voice and the clicks from the audio record.
class SettingsScreen : public HomeOverlaysFixture {
protected:
    // The switch row's look: which picture draws, and the colour of its label.
    struct Look {
        bool onPicture;
        bool offPicture;
        Engine::Color label;
    };
    Look LookOf(const std::string& row) {
        // The values are copied out at the time of the call, so the look has to be asked for again
        // after each tap. `row` is the object name under Card, such as "Sound".
        Engine::GameObject* panel = Find("SettingsPanel");
        return {panel->FindChild("Card/" + row + "/Switch/On")->GetComponent<Engine::UiImage>()->Enabled(),
                panel->FindChild("Card/" + row + "/Switch/Off")->GetComponent<Engine::UiImage>()->Enabled(),
                panel->FindChild("Card/" + row + "/Label")->GetComponent<Engine::Text>()->color};
    }
    // The voice the music player started last, or NO_VOICE.
    Engine::VoiceId MusicVoice() {
        // The loop goes on after a match, so a later start replaces an earlier one. After the
        // music has been switched off and on, this gives the voice that was started last.
        Engine::VoiceId voice = Engine::NO_VOICE;
        for (const auto& entry : game.Audio().Entries()) {
            if (entry.action == Engine::AudioAction::Play && entry.clip == "music_calm") voice = entry.voice;
        }
        return voice;
    }
    // Button and back-button clicks heard since the last ClearEntries.
    int Clicks() {
        int clicks = 0;
        // The comparison adds 0 or 1, so every clip other than the two click sounds, the music
        // included, leaves the count as it is.
        for (const std::string& clip : game.PlayedClips()) clicks += clip == "button" || clip == "back_button";
        return clicks;
    }
    std::string LanguageName() { return Child("SettingsPanel", "Card/Language/Value")->GetComponent<Engine::Text>()->text; }
};

// Each channel is an 8-bit value divided by 255. These are the label colours of a row that is on
// and of one that is off.
const Engine::Color ACTIVE{1.0f, 226.0f / 255.0f, 122.0f / 255.0f, 1.0f};
const Engine::Color DISABLED{124.0f / 255.0f, 134.0f / 255.0f, 156.0f / 255.0f, 1.0f};

// The switches are 0 or 1, as the preferences store them. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct StoredSwitches {
    const char* name;
    int sound, music, consent;
};

class SettingsScreenOpening : public SettingsScreen, public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(SettingsScreenOpening, ShowsTheStoredSwitchesAndTheirPictures) {
    const StoredSwitches& stored = GetParam();
    // Stored before the game starts, so the screen has to take its first state from the
    // preferences and not from a tap.
    game.Prefs().SetInt("IsSound", stored.sound);
    game.Prefs().SetInt("IsMusic", stored.music);
    game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, stored.consent);
    StartGame();
    OpenSettings();
    const std::pair<const char*, int> rows[] = {{"Sound", stored.sound}, {"Music", stored.music}, {"Consent", stored.consent}};
    for (const auto& [row, on] : rows) {
        SCOPED_TRACE(row);
        // Ends the test here if the row has no switch, because the next line uses the pointer.
        ASSERT_NE(Switch(row), nullptr);
        EXPECT_EQ(Switch(row)->IsOn(), on == 1);
        const Look look = LookOf(row);
        // Exactly one of the two pictures may draw, so both are checked against the same switch.
        EXPECT_EQ(look.onPicture, on == 1);
        EXPECT_EQ(look.offPicture, on != 1);
        EXPECT_EQ(look.label, on == 1 ? ACTIVE : DISABLED);
    }
}

// Across the three cases each switch is seen both on and off. Sound and Music differ in opposite
// directions in the first two, so a mix-up between those rows would fail.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsScreenOpening,
                         ::testing::Values(StoredSwitches{"EffectsOffMusicOn", 0, 1, 1}, StoredSwitches{"MusicOffNoConsent", 1, 0, 0},
                                           StoredSwitches{"EverythingOn", 1, 1, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsScreen, EachSwitchTappedTwiceReturnsToItsFirstStateAndRaisesItsSwitchTwice) {
    StartGame();
    OpenSettings();
    struct Case {
        const char* row;
        const char* key;
        // A reference to the game's own event, so the subscription below hears what the real
        // switch raises.
        Engine::Event<bool>& event;
    };
    const Case cases[] = {{"Sound", "IsSound", UITemplate::SoundManager::ToggleEffects},
                          {"Music", "IsMusic", UITemplate::SoundManager::ToggleMusic}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<bool> raised;
        // The handler writes into `raised`, which lives for one pass only, while the event lives
        // on. It must be unsubscribed before the pass ends, and the checks in between use EXPECT
        // so that a failure still reaches that line.
        const Engine::SubscriptionId id = c.event.Subscribe([&](bool on) { raised.push_back(on); });
        Tap(c.row);
        EXPECT_FALSE(Switch(c.row)->IsOn());
        // The default of -1 tells a switch that was never stored from one stored as 0.
        EXPECT_EQ(game.Prefs().GetInt(c.key, -1), 0);
        EXPECT_FALSE(LookOf(c.row).onPicture);
        Tap(c.row);
        EXPECT_TRUE(Switch(c.row)->IsOn());
        EXPECT_EQ(game.Prefs().GetInt(c.key, -1), 1);
        EXPECT_TRUE(LookOf(c.row).onPicture);
        EXPECT_EQ(raised, (std::vector<bool>{false, true}));
        c.event.Unsubscribe(id);
    }
}

TEST_F(SettingsScreen, MusicOffPausesTheMusicAtTheTapAndOnPlaysItAgain) {
    StartGame();
    OpenSettings();
    const Engine::VoiceId music = MusicVoice();
    ASSERT_NE(music, Engine::NO_VOICE) << "the music plays on the home screen";
    ASSERT_EQ(game.Audio().State(music), Engine::VoiceState::Playing);
    Engine::GameObject* row = Find("Music");
    ASSERT_TRUE(game.Tap(*row));  // no settling: the tap's own frame
    // Read right after the tap's own frame, so a pause that came only some frames later would fail
    // here.
    EXPECT_NE(game.Audio().State(music), Engine::VoiceState::Playing);
    Settle();
    Tap("Music");
    // The voice is looked up again, because switching the music on may start a new one.
    EXPECT_EQ(game.Audio().State(MusicVoice()), Engine::VoiceState::Playing);
}

TEST_F(SettingsScreen, EffectsOffSilencesEveryClickUntilSwitchedOnAgain) {
    StartGame();
    OpenSettings();
    Tap("Sound");
    // Cleared after the tap that turns the effects off, so whatever that tap itself played is not
    // counted.
    game.Audio().ClearEntries();
    // Four taps on different kinds of button: a switch row both ways, the closing button and the
    // one that opens the screen again.
    Tap("Music");
    Tap("Music");
    Tap("Close");
    Tap("SettingsButton");
    EXPECT_EQ(Clicks(), 0) << "no click plays while effects are off";
    Tap("Sound");
    // Cleared once more, so the single click counted below can only belong to the next tap.
    game.Audio().ClearEntries();
    Tap("Music");
    EXPECT_EQ(Clicks(), 1) << "effects on: the next tap clicks";
}

TEST_F(SettingsScreen, TheLanguageRowNamesTheCurrentLanguageAndFollowsAChangeAtOnce) {
    game.Prefs().SetString("Language", "de");
    StartGame();
    OpenSettings();
    EXPECT_EQ(LanguageName(), "Deutsch");
    // Changed directly at the manager while the screen is open. No frame runs before the name is
    // read, so the row has to update during this call.
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("uk");
    EXPECT_EQ(LanguageName(), "Українська");
}

TEST_F(SettingsScreen, TheLinkRowsOpenTheMailTheMakersPageAndThePrivacyPolicy) {
    StartGame();
    OpenSettings();
    // The subject is percent-encoded: %3A is a colon, %20 a space, and %5B and %5D are the
    // brackets around the version. The version is escaped separately because its text is not fixed
    // here.
    const std::string subject = "Tarnwick%3A%20Pathwell%20%5B" + UITemplate::Utilities::EscapeURL(Engine::Application::Version()) + "%5D%20Support";
    const std::pair<const char*, std::string> cases[] = {
        {"Feedback", "mailto:support@tarnwick.games?subject=" + subject + "&body="},
        {"FollowUs", "https://twitter.com/TarnwickGames"},
        {"Privacy", "https://tarnwick.games/pathwell/privacy"},
    };
    for (const auto& [row, link] : cases) {
        SCOPED_TRACE(row);
        // Emptied for each row, so the comparison also fails if one tap opens two pages.
        opened.clear();
        Tap(row);
        EXPECT_EQ(opened, std::vector<std::string>{link});
    }
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings) << "the links leave the screen open";
}

TEST_F(SettingsScreen, ClosingWritesTheSavedGameEvenWhenNothingChanged) {
    StartGame();
    OpenSettings();
    // Nothing may be saved yet; otherwise the text found after closing would not prove that
    // closing wrote it.
    ASSERT_FALSE(game.Prefs().HasKey(UITemplate::Scores::SAVE_KEY));
    Tap("Close");
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Home);
    ASSERT_TRUE(game.Prefs().HasKey(UITemplate::Scores::SAVE_KEY));
    const auto save = nlohmann::json::parse(game.Prefs().GetString(UITemplate::Scores::SAVE_KEY, ""));
    EXPECT_EQ(save["IsMusic"], true);
    EXPECT_EQ(save["IsSound"], true);
    EXPECT_EQ(save["Language"], "en");
}

}  // namespace
