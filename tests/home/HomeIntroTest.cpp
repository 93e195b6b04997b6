// The intro of the first home screen, played frame by frame: the mascot is set up and waits
// large in the middle while the start buttons are hidden, flies to its place, then the buttons
// pop in one after another and home takes state changes again. Five taps on home afterwards
// replay it, taps during it count for nothing, and a player with the game service allowed sees
// the buttons only once the cloud copy is in or the waiting mascot gave up.
#include "HomeFixture.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "profile/GameScores.h"
#include "social/GooglePlayMessage.h"
#include "support/FakeGameService.h"
#include "ui_state/GameManager.h"

#include <map>
#include <optional>

namespace {

using UITemplate::GameManager;
using UITemplate::GameState;
using UITemplate::GhostStage;

// An empty spot of home in reference canvas units from the centre: left of the logo, above the title.
constexpr Engine::Vec2 EMPTY_SPOT{-400.0f, 300.0f};

class HomeIntro : public HomeFixture {
protected:
    // Taps the empty spot of home on the 1080 x 1920 screen (pixels, top-left origin).
    void TapHome() {
        game->TapAt({540.0f + EMPTY_SPOT.x, 960.0f - EMPTY_SPOT.y});
        game->Frames(1);
    }
    bool IntroPlaying() {
        const Engine::Animator* panel = Find("HomePanel")->GetComponent<Engine::Animator>();
        return panel->IsInState("firstShow") && panel->GetCurrentStateInfo(0).normalizedTime <= 1.0f;
    }
};

// The first frame each moment of the intro was seen in.
struct Moments {
    std::optional<int> waitsAtCentre, flies, landed, firstButton, secondButton, unlocked, settled;
};

TEST_F(HomeIntro, RunsSetUpFlightButtonsAndUnlockInThisOrder) {
    StartHome();
    EXPECT_TRUE(Home()._blockAnimation) << "the intro begins with the scene";
    EXPECT_TRUE(GameManager::BlockChangeGameState());
    const Engine::Animation* flight = Ghost().Owner().GetComponent<Engine::Animation>();
    Moments seen;
    bool buttonsHiddenInFlight = true;
    for (int frame = 1; frame <= 240 && !(seen.settled && seen.landed && seen.secondButton); ++frame) {
        game->Frames(1);
        auto mark = [frame](std::optional<int>& moment, bool now) {
            if (now && !moment) moment = frame;
        };
        mark(seen.waitsAtCentre, Ghost()._ghostStage == GhostStage::WaitToPlay);
        mark(seen.flies, flight->IsPlaying(UITemplate::GhostAnimatorController::FLIGHT_CLIP));
        mark(seen.landed, seen.flies && !flight->IsPlaying());
        mark(seen.firstButton, Revealed("StandardMode"));
        mark(seen.secondButton, Revealed("RotationMode"));
        mark(seen.unlocked, !Home()._blockAnimation);
        mark(seen.settled, seen.unlocked && !GameManager::BlockChangeGameState());
        const bool buttonShows = Find("StandardMode")->GetTransform().LocalScale().x > 0.01f;
        if (flight->IsPlaying() && !seen.firstButton && buttonShows) buttonsHiddenInFlight = false;
    }
    ASSERT_TRUE(seen.waitsAtCentre && seen.flies && seen.landed && seen.firstButton && seen.secondButton && seen.unlocked &&
                seen.settled)
        << seen.waitsAtCentre.value_or(-1) << " " << seen.flies.value_or(-1) << " " << seen.landed.value_or(-1) << " "
        << seen.firstButton.value_or(-1) << " " << seen.secondButton.value_or(-1) << " " << seen.unlocked.value_or(-1) << " "
        << seen.settled.value_or(-1);
    EXPECT_LE(*seen.waitsAtCentre, 8) << "the set-up takes one frame per step";
    EXPECT_LT(*seen.waitsAtCentre, *seen.flies);
    EXPECT_LT(*seen.flies, *seen.firstButton);
    EXPECT_LE(*seen.unlocked, *seen.firstButton) << "the buttons pop in as the intro hands over";
    EXPECT_NEAR(*seen.secondButton - *seen.firstButton, 12, 1) << "0.2 s apart";
    EXPECT_LE(*seen.settled, 110) << "home takes state changes once its animation has ended";
    EXPECT_TRUE(buttonsHiddenInFlight) << "the start buttons stay hidden until the mascot is nearly home";
    EXPECT_FALSE(Find("ContinueButton")) << "no saved game: no continue";

    // The mascot rests where it flew to, and home goes where the player asks.
    EXPECT_NEAR(Ghost().Owner().GetRectTransform()->anchoredPosition.x, -15.0f, 0.01f);
    EXPECT_NEAR(Ghost().Owner().GetRectTransform()->anchoredPosition.y, 100.0f, 0.01f);
    GameManager::SetGameState(GameState::Settings);
    EXPECT_EQ(GameManager::GameState(), GameState::Settings);
}

TEST_F(HomeIntro, TheFifthTapAfterTheIntroReplaysItAndTapsDuringItCountForNothing) {
    StartHome();
    game->Frames(20);
    ASSERT_TRUE(Home()._blockAnimation);
    for (int tap = 0; tap < 5; ++tap) TapHome();
    EXPECT_EQ(Home()._clicks, 0) << "taps during the intro";
    ASSERT_TRUE(game->UntilSettled());

    for (int tap = 0; tap < 4; ++tap) TapHome();
    EXPECT_EQ(Home()._clicks, 4);
    game->Frames(30);
    EXPECT_FALSE(IntroPlaying()) << "four taps do not replay it";
    EXPECT_EQ(Ghost()._ghostStage, GhostStage::Complete);

    TapHome();
    game->Frames(1);
    EXPECT_EQ(Home()._clicks, 0);
    EXPECT_TRUE(IntroPlaying());
    EXPECT_TRUE(Home()._blockAnimation);
    EXPECT_NE(Ghost()._ghostStage, GhostStage::Complete) << "the mascot is set up again";
    const Engine::Animation* flight = Ghost().Owner().GetComponent<Engine::Animation>();
    ASSERT_TRUE(game->FramesUntil([&] { return !Home()._blockAnimation && Revealed("RotationMode") && !flight->IsPlaying(); }, 240));
    EXPECT_NEAR(Ghost().Owner().GetRectTransform()->anchoredPosition.y, 100.0f, 0.01f) << "it lands in its place again";
}

TEST_F(HomeIntro, AtFirstStartTheMascotAndTheButtonsWaitBehindTheConsentQuestionAndComeOnceItIsAnswered) {
    MakeGame(1080, 1920);
    game->Prefs().DeleteKey(UITemplate::GameScores::IS_PERSONALIZED_KEY);  // never asked yet
    StartHome();
    ASSERT_NE(Find("ConsentPanel"), nullptr);
    const Engine::Animation* flight = Ghost().Owner().GetComponent<Engine::Animation>();
    ASSERT_TRUE(game->UntilSettled()) << "home itself comes up beneath the question";
    game->Frames(60);
    EXPECT_EQ(Ghost()._ghostStage, GhostStage::WaitToPlay) << "the mascot waits while the question is up";
    EXPECT_FALSE(flight->IsPlaying());
    EXPECT_FALSE(Revealed("StandardMode")) << "the buttons wait for the mascot too";

    Find("Accept")->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(game->FramesUntil([&] { return flight->IsPlaying(UITemplate::GhostAnimatorController::FLIGHT_CLIP); }, 60))
        << "it flies once the question has gone";
    EXPECT_EQ(Find("ConsentPanel"), nullptr);
    EXPECT_FALSE(Revealed("StandardMode")) << "the buttons follow the mascot, as in every intro";
    ASSERT_TRUE(game->FramesUntil([&] { return Revealed("RotationMode"); }, 180)) << "then they pop in";
    EXPECT_TRUE(flight->IsPlaying()) << "while the mascot is still on its way, as in every intro";
    ASSERT_TRUE(game->FramesUntil([&] { return !flight->IsPlaying(); }, 180));
    EXPECT_NEAR(Ghost().Owner().GetRectTransform()->anchoredPosition.y, 100.0f, 0.01f);
}

TEST_F(HomeIntro, HomeLeftDuringAReplayComesBackWithTheMascotInItsPlaceAndTapsCounting) {
    StartHome();
    ASSERT_TRUE(game->UntilSettled());
    const Engine::Animation* flight = Ghost().Owner().GetComponent<Engine::Animation>();
    UITemplate::GhostAnimatorController& ghost = Ghost();
    for (int tap = 0; tap < 5; ++tap) TapHome();
    ASSERT_TRUE(game->FramesUntil([&] { return flight->IsPlaying(UITemplate::GhostAnimatorController::FLIGHT_CLIP); }, 90));
    game->Frames(40);  // on its way, large and away from its place
    ASSERT_GT(ghost.Owner().GetTransform().LocalScale().x, 1.05f);
    GameManager::SetGameState(GameState::Settings);  // a replay holds no state change back
    ASSERT_TRUE(game->UntilSettled());
    ASSERT_EQ(Find("HomePanel"), nullptr);
    GameManager::SetGameState(GameState::Home);
    ASSERT_TRUE(game->UntilSettled());
    game->Frames(30);
    EXPECT_NEAR(ghost.Owner().GetRectTransform()->anchoredPosition.x, -15.0f, 0.01f);
    EXPECT_NEAR(ghost.Owner().GetRectTransform()->anchoredPosition.y, 100.0f, 0.01f);
    EXPECT_NEAR(ghost.Owner().GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(ghost._ghostStage, GhostStage::Complete);
    EXPECT_FALSE(Home()._blockAnimation) << "the cut-off replay is over";
    for (int tap = 0; tap < 5; ++tap) TapHome();
    EXPECT_TRUE(IntroPlaying()) << "five taps replay it again";
}

// A signed-in player's cloud copy answered after `answerAfter` frames (none: never).
struct CloudCase {
    const char* name;
    std::optional<int> answerAfter;
    int earliest;  // frames after the intro's end the buttons may show, at the soonest
    int latest;
};

class CloudWait : public HomeIntro, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudWait, TheButtonsWaitBehindTheWaitingMascotUntilTheCopyOrTheTimeOut) {
    const CloudCase& c = GetParam();
    MakeGame(1080, 1920);
    TestSupport::FakeGameService service;  // after the game, which installs a service of its own
    service.answer = TestSupport::FakeGameService::Answer::Held;
    service.SignInNow();
    game->Prefs().SetInt(UITemplate::GooglePlayMessage::SHOWED_KEY, 1);
    game->Prefs().SetInt(UITemplate::GooglePlayMessage::ALLOWED_KEY, 1);
    log.Allow("Load save data");
    log.Allow("cloud ");
    StartHome();
    ASSERT_TRUE(game->FramesUntil([&] { return WaitingMascotUp(); }, 200)) << "the buttons wait at the intro's end";
    EXPECT_FALSE(Home()._blockAnimation) << "the intro itself has ended";
    EXPECT_FALSE(Revealed("StandardMode"));

    int frames = 0;
    while (WaitingMascotUp() && frames < 600) {
        if (c.answerAfter && frames >= *c.answerAfter) service.Release();  // the sign-in, then the cloud read
        GameManager::SetGameState(GameState::Settings);
        EXPECT_EQ(GameManager::GameState(), GameState::Home) << "refused while the waiting mascot is up";
        game->Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, c.earliest);
    EXPECT_LE(frames, c.latest);
    ASSERT_TRUE(game->FramesUntil([&] { return Revealed("RotationMode"); }, 40)) << "then the buttons pop in";
    EXPECT_FALSE(GameManager::BlockChangeGameState());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudWait,
                         ::testing::Values(CloudCase{"CopyAfterTwoSeconds", 120, 120, 123},
                                           CloudCase{"NoAnswerTimesOutAfterFiveSeconds", std::nullopt, 299, 302}),
                         [](const auto& param) { return std::string(param.param.name); });

// Home's scene left in the middle of its intro, or while the buttons wait for the cloud copy
// (the scene is loaded by hand, as a script or a notification could): nothing that held state
// changes is left holding them.
struct LeaveCase {
    const char* name;
    bool cloudWait;
};

class HomeLeftMidIntro : public HomeIntro, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HomeLeftMidIntro, ReleasesTheBlockOnStateChanges) {
    MakeGame(1080, 1920);
    TestSupport::FakeGameService service;
    if (GetParam().cloudWait) {
        service.answer = TestSupport::FakeGameService::Answer::Held;
        service.SignInNow();
        game->Prefs().SetInt(UITemplate::GooglePlayMessage::SHOWED_KEY, 1);
        game->Prefs().SetInt(UITemplate::GooglePlayMessage::ALLOWED_KEY, 1);
        log.Allow("Load save data");
        log.Allow("cloud ");
    }
    StartHome();
    if (GetParam().cloudWait) {
        ASSERT_TRUE(game->FramesUntil([&] { return WaitingMascotUp(); }, 200));
    } else {
        game->Frames(20);
        ASSERT_TRUE(IntroPlaying());
    }
    ASSERT_TRUE(GameManager::BlockChangeGameState());
    ASSERT_TRUE(game->Load("SelectPackScene"));
    game->Frames(2);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
    EXPECT_FALSE(WaitingMascotUp());
    GameManager::SetGameState(GameState::Settings);
    EXPECT_EQ(GameManager::GameState(), GameState::Settings) << "a state change is taken";
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeLeftMidIntro,
                         ::testing::Values(LeaveCase{"DuringTheIntro", false}, LeaveCase{"WhileTheButtonsWait", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
