// The advertising consent screen in the real game: at first start it comes up over the home
// screen before any level, the answer is stored as the consent switch (1 or 0) and the screen
// never comes back; from the settings screen's consent row it opens on top and the switch
// follows the answer.
#include "profile/HomeOverlaysFixture.h"

#include "localization/Languages.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageTextPic.h"

#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "profile/GameScores.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

namespace {

class ConsentScreen : public HomeOverlaysFixture {
protected:
    bool ConsentShows() {
        Engine::GameObject* panel = Find("ConsentPanel");
        return panel && panel->ActiveInHierarchy();
    }
    // Taps an answer, then waits for the screen's hide animation to take it away.
    void AnswerWith(const std::string& button) {
        Tap(button);
        EXPECT_TRUE(game.FramesUntil([this] { return !ConsentShows(); }, 60)) << "the screen closes after " << button;
    }
    // The back key pressed and let go, then the panels settle.
    void BackKey() {
        Engine::Input::BackKey();
        game.Frames(1);
        Settle();
    }
    int StoredAnswer() { return game.Prefs().GetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, -1); }
};

struct Answer {
    const char* button;
    int stored;
};

class ConsentAnswer : public ConsentScreen, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswer, AtFirstStartIsStoredAndTheQuestionNeverComesBack) {
    StartGame(false);
    ASSERT_TRUE(ConsentShows()) << "the question comes up at first start";
    EXPECT_EQ(StoredAnswer(), -1) << "nothing is stored before the answer";
    AnswerWith(GetParam().button);
    EXPECT_EQ(StoredAnswer(), GetParam().stored);
    EXPECT_EQ(UITemplate::Scores::Instance().IsPersonalized(), GetParam().stored == 1);

    Tap("StandardMode");
    ASSERT_TRUE(game.Load("HomeScene"));
    Settle();
    EXPECT_FALSE(ConsentShows()) << "answered once, never asked again";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConsentAnswer, ::testing::Values(Answer{"Accept", 1}, Answer{"Decline", 0}),
                         [](const auto& test) { return std::string(test.param.button); });

TEST_F(ConsentScreen, APlayerWhoLeftWhileTheQuestionWasUpIsAskedAgain) {
    // What the first run left behind: the saved game written on the way out, no answer.
    game.Prefs().SetString(UITemplate::Scores::SAVE_KEY,
                           R"({"LastSaveDate":"2026-12-24T23:27:02.5+00:00","BestScore":0,"GamePlaySave":null,)"
                           R"("FromSave":false,"HasNewHighScore":false,"Language":"en","IsSound":true,)"
                           R"("IsPersonalized":true,"IsMusic":true})");
    StartGame(false);
    EXPECT_TRUE(ConsentShows());
    EXPECT_EQ(StoredAnswer(), -1);
    AnswerWith("Decline");
    EXPECT_EQ(StoredAnswer(), 0);
}

TEST_F(ConsentScreen, CoversTheHomeScreenUntilAnswered) {
    StartGame(false);
    Engine::GameObject* play = Find("StandardMode");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(game.Tap(*play));
    Settle();
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "HomeScene") << "a tap beside the question reaches nothing below";
    EXPECT_TRUE(ConsentShows());
}

TEST_F(ConsentScreen, ASecondAnswerWhileTheScreenClosesChangesNothing) {
    StartGame(false);
    Engine::GameObject* accept = Find("Accept");
    ASSERT_TRUE(game.Tap(*accept));
    Engine::GameObject* decline = Find("Decline");
    ASSERT_NE(decline, nullptr) << "the screen is still closing";
    ASSERT_TRUE(game.Tap(*decline));
    EXPECT_TRUE(game.FramesUntil([this] { return !ConsentShows(); }, 60));
    EXPECT_EQ(StoredAnswer(), 1);
}

TEST_F(ConsentScreen, FromSettingsOpensOnTopAndTheSwitchFollowsTheAnswer) {
    StartGame();
    EXPECT_FALSE(ConsentShows()) << "a returning player is not asked at start";
    OpenSettings();
    ASSERT_TRUE(Switch("Consent")->IsOn());
    Tap("Consent");
    ASSERT_TRUE(ConsentShows());
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    AnswerWith("Decline");
    EXPECT_EQ(StoredAnswer(), 0);
    EXPECT_NE(game.Prefs().GetString(UITemplate::Scores::SAVE_KEY).find(R"("IsPersonalized":false)"), std::string::npos)
        << "the saved game, which restores the switch at the next start, follows the answer at once";
    EXPECT_FALSE(Switch("Consent")->IsOn()) << "the settings switch shows the new answer";
    Tap("Consent");
    AnswerWith("Accept");
    EXPECT_EQ(StoredAnswer(), 1);
    EXPECT_TRUE(Switch("Consent")->IsOn());
}

// Opened from the settings, at home or over a paused level, the question must be answered: the
// back key closes neither it nor the settings beneath, and a paused level stays paused. Once
// it is answered the back key works again.
TEST_F(ConsentScreen, TheBackKeyLeavesTheQuestionAndTheScreensBeneathItUp) {
    struct Case {
        const char* name;
        bool inALevel;
    };
    for (const Case c : {Case{"home", false}, Case{"a paused level", true}}) {
        SCOPED_TRACE(c.name);
        StartGame();
        if (c.inALevel) {
            Tap("StandardMode");
            Tap("Pack1");
            Tap("Level1");
            BackKey();
            ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Pause);
            Tap("SettingsButton");
        } else {
            OpenSettings();
        }
        Tap("Consent");
        ASSERT_TRUE(ConsentShows());
        for (int press = 0; press < 3; ++press) BackKey();
        EXPECT_TRUE(ConsentShows());
        EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
        EXPECT_NE(Find("SettingsPanel"), nullptr) << "the settings stay beneath the question";
        EXPECT_EQ(Engine::Time::TimeScale(), c.inALevel ? 0.0f : 1.0f) << "the level stays paused";
        AnswerWith("Decline");
        BackKey();
        EXPECT_EQ(UITemplate::GameManager::GameState(),
                  c.inALevel ? UITemplate::GameState::Pause : UITemplate::GameState::Home)
            << "answered, the back key closes the settings";
        EXPECT_EQ(StoredAnswer(), 0);
    }
}

// The question's text links to the privacy policy; each language's link is tapped where its
// text lies, wherever the translation puts it (on one line or wrapped onto two).
TEST_F(ConsentScreen, ThePrivacyPolicyLinkOpensBeforeAnAnswerInEveryLanguage) {
    StartGame(false);
    int wrapped = 0;
    for (const MultiLanguage::Language& language : MultiLanguage::Languages::Load().LanguageList) {
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(language.LanguageCode);
        game.Frames(1);
        game.LayOutUi();
        auto* message = Child("ConsentPanel", "Card/Message")->GetComponent<MultiLanguage::MultiLanguageTextPic>();
        ASSERT_NE(message, nullptr);
        ASSERT_EQ(message->HrefInfos().size(), 1u) << language.LanguageCode;
        const MultiLanguage::HrefInfo& link = message->HrefInfos()[0];
        EXPECT_EQ(link.name, "privacy");
        ASSERT_FALSE(link.boxes.empty()) << language.LanguageCode << ": the link is inside the box";
        if (link.boxes.size() > 1) ++wrapped;
        const std::optional<Engine::Affine2> map =
            Engine::ScreenFromLocal(message->Owner(), Engine::UiSystem::ScreenSize());
        ASSERT_TRUE(map.has_value());
        for (const Engine::Rect& box : link.boxes) {
            opened.clear();
            game.TapAt(map->Apply(box.Center()));
            EXPECT_EQ(opened, std::vector<std::string>{"https://tarnwick.games/pathwell/privacy"}) << language.LanguageCode;
        }
        opened.clear();
        game.TapAt(map->Apply({link.boxes[0].x - 30.0f, link.boxes[0].Center().y}));
        EXPECT_TRUE(opened.empty()) << language.LanguageCode << ": a tap beside the link opens nothing";
    }
    EXPECT_GT(wrapped, 0) << "some translation's link runs over two lines (Turkish today), and both are tapped";
    EXPECT_TRUE(ConsentShows());
    EXPECT_EQ(StoredAnswer(), -1);
}

}  // namespace
