// The sign-in prompt of the real home screen (its panel template): the long message
// before the first answer and the short one after a decline, acceptance with a sign-in that
// fails at once, that is slow, that never answers, and while offline; the switches are read
// back from the stored preferences after each flow.
#include "SocialFixture.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "social/GooglePlayMessage.h"
#include "ui_state/GameManager.h"
#include "ui_state/UiManager.h"

#include <string>
#include <vector>

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;
using UITemplate::GooglePlayMessage;

// Every test starts on the loaded home screen, works the prompt through its buttons, and checks
// the game state, the mute requests, the mascot and the stored answers.
class SignInPrompt : public SocialFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.LoadHome());
        ASSERT_EQ(GameManager::GameState(), GameState::Home);
        panel = game.World().FindObjectOfType<UITemplate::UiManager>()->_gamePlatformPanel.Get();
        ASSERT_NE(panel, nullptr) << "the home screen has its sign-in prompt";
        // Subscribing after the home screen has loaded keeps requests made during loading out of
        // mutes.
        _muteSubscription = UITemplate::SoundManager::MuteAction.Subscribe([this](bool mute) { mutes.push_back(mute); });
    }
    // The handler captures this fixture, so it has to leave the sound bus before the fixture is
    // destroyed; otherwise a later mute request would reach a dead object.
    void TearDown() override { UITemplate::SoundManager::MuteAction.Unsubscribe(_muteSubscription); }

    // Opens the prompt from the home screen and lets its grow-in end.
    void Open() {
        GameManager::SetGameState(GameState::GamePlatformMessage);
        game.Frames(30);
        ASSERT_TRUE(panel->ActiveInHierarchy());
    }
    void Press(const std::string& button) {
        Engine::GameObject* object = panel->FindChild("Card/" + button);
        // A failed ASSERT returns from this helper only, not from the calling test; it keeps the
        // next line from using a null object.
        ASSERT_NE(object, nullptr);
        object->GetComponent<Engine::Button>()->Press();
    }
    std::string Message() { return panel->FindChild("Card/Message")->GetComponent<MultiLanguage::MultiLanguageText>()->Text(); }
    GooglePlayMessage& Prompt() { return *panel->GetComponent<GooglePlayMessage>(); }
    float Alpha() { return panel->GetComponent<Engine::CanvasGroup>()->alpha; }
    Engine::GameObject* Mascot() { return game.World().Find("Loader"); }
    // The latest request decides: true followed by false gives false, and with no request at all
    // the sound counts as not muted.
    bool Muted() { return !mutes.empty() && mutes.back(); }

    Engine::GameObject* panel = nullptr;
    std::vector<bool> mutes;  // every mute request of the sound bus, in order

private:
    Engine::SubscriptionId _muteSubscription = 0;
};

TEST_F(SignInPrompt, AsksWithTheLongMessageFirstAndTheShortOneAfterADecline) {
    Open();
    EXPECT_EQ(Message(),
              "Connect the app to Pathwell Online to join the player rankings and continue your game on any device signed in to "
              "your account.");
    EXPECT_TRUE(Muted()) << "the prompt mutes the sound while it is up";
    Press("Decline");
    game.Frames(30);
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(Muted());
    // The default of -1 tells a key that was never stored apart from a stored 0, which matters for
    // the declined answer on the next line.
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageShowed", -1), 1);
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageAllowed", -1), 0);

    // The first answer is now stored, so opening the prompt again in the same game must pick the
    // short message.
    Open();
    EXPECT_EQ(Message(), "To use this feature, your account must be connected to Pathwell Online.");
    EXPECT_EQ(service.signIns, 0) << "a decline signs nobody in";
}

TEST_F(SignInPrompt, AcceptingWhileTheSignInFailsAtOnceGoesBackInTheSameFrame) {
    service.signInSucceeds = false;
    log.Expect("Not Success Login GameCenter");
    Open();
    Press("Accept");
    // Nothing ran in between: the wait ended inside the press.
    EXPECT_EQ(Mascot(), nullptr);
    EXPECT_EQ(Prompt().Mascot(), nullptr);
    EXPECT_FALSE(GameManager::BlockChangeGameState() && GameManager::GameState() == GameState::GamePlatformMessage);
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
    EXPECT_FALSE(Muted());
    // SaveLoaded means the sync is over, not that it succeeded: a refused sign-in sets it too,
    // which lets the wait end.
    EXPECT_TRUE(UITemplate::SocialFunctions::SaveLoaded);
    game.Frames(30);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(service.signIns, 1);
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageShowed", -1), 1);
    // What is stored is the player's answer, not the outcome of the sign-in, so it stays 1 after
    // the failure.
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageAllowed", -1), 1);
}

TEST_F(SignInPrompt, AcceptingWaitsBehindTheMascotUntilTheCloudSyncHasEnded) {
    // Held keeps each answer back until Release, so the test can look at the wait between the
    // sign-in and the cloud read.
    service.answer = TestSupport::FakeGameService::Answer::Held;
    log.Expect("Load save data ");
    Open();
    Press("Accept");
    game.Frames(10);
    ASSERT_NE(Mascot(), nullptr);
    EXPECT_EQ(Mascot()->Parent(), panel->Parent()) << "the mascot stands beside the prompt";
    EXPECT_EQ(Alpha(), 0.0f) << "the prompt is hidden while it waits";
    EXPECT_TRUE(Muted());
    // A change asked for during the wait must be dropped; the state is expected to stay on the
    // prompt.
    GameManager::SetGameState(GameState::Settings);
    EXPECT_EQ(GameManager::GameState(), GameState::GamePlatformMessage) << "no screen change while the mascot waits";

    service.Release();  // the sign-in
    game.Frames(5);
    EXPECT_NE(Mascot(), nullptr) << "the cloud read is still on its way";
    service.Release();  // the cloud read
    game.Frames(1);
    EXPECT_EQ(Mascot(), nullptr);
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
    EXPECT_FALSE(Muted());
}

TEST_F(SignInPrompt, ASignInThatNeverAnswersEndsWithTheMascotsTimeOut) {
    service.answer = TestSupport::FakeGameService::Answer::Held;
    Open();
    Press("Accept");
    // At 60 frames a second, 290 frames are about 4.83 seconds and the 20 below make 310, about
    // 5.17, so the two checks stand on either side of the 5 second limit.
    game.Frames(290);  // 4.8 seconds
    ASSERT_NE(Mascot(), nullptr);
    EXPECT_EQ(GameManager::GameState(), GameState::GamePlatformMessage);
    game.Frames(20);  // past 5 seconds
    EXPECT_EQ(Mascot(), nullptr);
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
    EXPECT_FALSE(GameManager::BlockChangeGameState() && Mascot());
    EXPECT_FALSE(Muted());
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageAllowed", -1), 1);
}

TEST_F(SignInPrompt, AcceptingOfflineShowsThePromptAgainWithTheAnswerStored) {
    Engine::Application::SetInternetReachable(false);
    service.signInSucceeds = false;  // the service cannot be reached
    log.Expect("Not Success Login GameCenter");
    Open();
    Press("Accept");
    game.Frames(5);
    EXPECT_EQ(Mascot(), nullptr);
    // Offline, the prompt comes back to full alpha and stays the current screen, unlike the online
    // failure, which returns to Home.
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(GameManager::GameState(), GameState::GamePlatformMessage);
    EXPECT_FALSE(Muted());
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageShowed", -1), 1);
    EXPECT_EQ(game.Prefs().GetInt("GooglePlayMessageAllowed", -1), 1);
}

}  // namespace
