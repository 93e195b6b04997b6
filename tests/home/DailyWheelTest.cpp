// The daily wheel played in the real home scene: every prize ends under the pointer and is
// paid once, with its coin burst and the money sound; no screen change gets through while the
// wheel turns; one spin per local calendar day, also across a restart and a clock set back; the
// wheel opens by itself once per run; and the home button shows only while a spin is due.
#include "home/WheelFixture.h"

#include "home/DailyWheel.h"
#include "home/WheelController.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/effects/ParticleSystem.h"
#include "profile/LastSpinPreference.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using UITemplate::DailyWheel;
using UITemplate::DateTime;
using UITemplate::GameManager;
using UITemplate::GameState;

using DailyWheelScreen = WheelFixture;

const std::vector<int> PRIZES{5, 10, 20, 30, 5, 10, 20, 50};

TEST_F(DailyWheelScreen, EveryPrizeEndsUnderThePointerAndIsPaidOnce) {
    StartGame();
    std::set<int> seen;
    // Fixed seeds, one spin a day: enough of them to land on every sector.
    for (uint64_t seed = 1; seed <= 40 && seen.size() < PRIZES.size(); ++seed) {
        Engine::Random::Global().Seed(seed);
        now = now + std::chrono::days(1);
        game.Audio().ClearEntries();
        OpenByHand();
        ASSERT_TRUE(Active("SpinButton")) << "a spin is due on a new day (seed " << seed << ")";
        const int before = Coins();
        SpinToTheEnd();
        const DailyWheel* wheel = Wheel();
        ASSERT_TRUE(wheel->LastPrizeIndex().has_value());
        const int index = *wheel->LastPrizeIndex();
        const int prize = PRIZES[static_cast<size_t>(index)];
        seen.insert(index);

        EXPECT_EQ(PrizeUnderPointer(), std::to_string(prize)) << "prize " << index << " under the pointer";
        EXPECT_EQ(Coins(), before + prize) << "prize " << index;
        EXPECT_EQ(wheel->rewardParticle->Particles().size(), static_cast<size_t>(prize)) << "one coin per coin won";
        EXPECT_EQ(Calls(Engine::AudioAction::Play, "wheel"), 1) << "the ticking loop";
        EXPECT_EQ(Calls(Engine::AudioAction::Stop, "wheel"), 1) << "stopped with the wheel";
        EXPECT_EQ(Calls(Engine::AudioAction::Play, "money"), 1);
        game.Frames(120);
        EXPECT_EQ(Coins(), before + prize) << "paid once";
        EXPECT_FALSE(Active("SpinButton"));
        EXPECT_TRUE(Active("NextSpinNote"));
        Tap("Close");
        ASSERT_EQ(GameManager::GameState(), GameState::Home);
    }
    EXPECT_EQ(seen.size(), PRIZES.size()) << "the seeds reached every sector";
}

TEST_F(DailyWheelScreen, NoScreenChangeGetsThroughWhileTheWheelTurns) {
    StartGame();
    OpenByHand();
    StartSpin();
    EXPECT_FALSE(Active("Close")) << "the close button waits for the prize";

    GameManager::SetBlockChangeGameState(false);  // a panel transition ending mid-spin
    game.Frames(1);
    GameManager::SetGameState(GameState::Settings);
    Engine::Input::BackKey();
    game.Frames(30);
    EXPECT_EQ(GameManager::GameState(), GameState::Wheel);
    EXPECT_TRUE(Wheel()->Spinning());

    ASSERT_TRUE(game.FramesUntil([this] { return !Wheel()->Spinning(); }, 400));
    EXPECT_FALSE(GameManager::BlockChangeGameState());
    EXPECT_TRUE(Active("Close"));
    Tap("Close");
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
}

TEST_F(DailyWheelScreen, ASpinCutShortByLeavingTheSceneIsStillPaidOnce) {
    StartGame();
    OpenByHand();
    const int before = Coins();
    StartSpin();
    const int prize = PRIZES[static_cast<size_t>(*Wheel()->LastPrizeIndex())];

    ASSERT_TRUE(game.Load("SelectPackScene"));
    game.Frames(200);
    EXPECT_EQ(Coins(), before + prize);
    EXPECT_FALSE(GameManager::BlockChangeGameState()) << "the block goes with the wheel";
}

// One spin per local calendar day, kept in the "LastSpin" preference: the screen offers the
// spin button only when one is due and otherwise says when to come back.
TEST_F(DailyWheelScreen, OffersOneSpinPerLocalCalendarDay) {
    struct Visit {
        const char* name;
        DateTime at;
        bool restart;  // the game is started again before this visit
        bool spinOffered;
    };
    const auto local = [](int day, int hour, int minute) {
        return DateTime::FromFields(2026, 12, day, hour, minute, 0, 0, DateTime::Kind::Local, 60);
    };
    const Visit visits[] = {
        {"first run", local(23, 14, 5), false, true},
        {"same day, an hour later", local(23, 15, 5), false, false},
        {"same day after a restart", local(23, 23, 59), true, false},
        {"clock set back a day", local(22, 10, 0), true, false},
        {"next day, just after midnight", local(24, 0, 1), false, true},
    };
    StartGame();
    for (const Visit& visit : visits) {
        now = visit.at;
        if (visit.restart) {
            UITemplate::Scores::Reset();
            StartGame();
        }
        OpenWithoutTheButton();
        EXPECT_EQ(Active("SpinButton"), visit.spinOffered) << visit.name;
        EXPECT_EQ(Active("NextSpinNote"), !visit.spinOffered) << visit.name;
        if (visit.spinOffered) {
            SpinToTheEnd();
            EXPECT_EQ(game.Prefs().GetString(UITemplate::LastSpinPreference::KEY), visit.at.ToIsoString()) << visit.name;
        }
        Tap("Close");
    }
}

TEST_F(DailyWheelScreen, HomeButtonShowsOnlyWhileASpinIsDue) {
    StartGame();
    EXPECT_TRUE(Active("WheelButton"));
    OpenByHand();
    SpinToTheEnd();
    Tap("Close");
    EXPECT_FALSE(Active("WheelButton")) << "spun today";
    now = now + std::chrono::days(1);
    game.Frames(1);
    EXPECT_TRUE(Active("WheelButton")) << "a new day";
}

// The wheel opens by itself after ten seconds of game time on home, once per run; not while the
// consent question waits for its answer, and not when the day's spin is taken.
TEST_F(DailyWheelScreen, OpensByItselfOncePerRunAfterTenSeconds) {
    StartGame();
    Engine::GameObject* manager = Find("UiManager");
    ASSERT_NE(manager, nullptr);
    const auto* controller = manager->GetComponent<UITemplate::WheelController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(game.FramesUntil([] { return GameManager::GameState() == GameState::Wheel; }, 12 * 60));
    // The frame that opened it is the first whose gathered game time passed ten seconds.
    EXPECT_GT(controller->PrepareTime(), 10.0f);
    EXPECT_LE(controller->PrepareTime(), 10.0f + TestSupport::GameHarness::FRAME_TIME + 0.001f);
    Settle();
    EXPECT_TRUE(UITemplate::WheelController::AlreadyShowed);
    Tap("Close");
    game.Frames(20 * 60);
    EXPECT_EQ(GameManager::GameState(), GameState::Home) << "once per run";
}

TEST_F(DailyWheelScreen, DoesNotOpenByItselfOverTheConsentQuestionOrWhenNoSpinIsDue) {
    StartGame(false);
    game.Frames(15 * 60);
    EXPECT_NE(GameManager::GameState(), GameState::Wheel) << "the consent question comes first";
    EXPECT_FALSE(UITemplate::WheelController::AlreadyShowed);

    Tap("Accept");
    UITemplate::Scores::Instance().SetLastSpin(now);
    game.Frames(15 * 60);
    EXPECT_EQ(GameManager::GameState(), GameState::Home) << "the day's spin is taken";
}

// A player busy on a screen over home (typing a name in the settings, reading the rating
// question or the leaderboards) is not pulled onto the wheel: it waits for home, and the time
// spent elsewhere does not count towards its ten seconds.
TEST_F(DailyWheelScreen, WaitsForHomeBeforeOpeningByItself) {
    const std::vector<std::pair<std::string, GameState>> screens{
        {"SettingsButton", GameState::Settings},
        {"RateButton", GameState::Rate},
        {"LeaderBoardsButton", GameState::LeaderBoards},
    };
    for (const auto& [button, state] : screens) {
        SCOPED_TRACE(button);
        UITemplate::WheelController::Reset();
        StartGame();
        game.Frames(3 * 60);
        Tap(button);
        ASSERT_EQ(GameManager::GameState(), state);
        const auto* controller = Find("UiManager")->GetComponent<UITemplate::WheelController>();
        ASSERT_NE(controller, nullptr);
        const float gathered = controller->PrepareTime();
        EXPECT_LT(gathered, 10.0f);
        game.Frames(15 * 60);
        EXPECT_EQ(GameManager::GameState(), state) << "left where the player is";
        EXPECT_FALSE(UITemplate::WheelController::AlreadyShowed);
        EXPECT_EQ(controller->PrepareTime(), gathered) << "time off home does not count";

        GameManager::ToLastState();
        Settle();
        ASSERT_EQ(GameManager::GameState(), GameState::Home);
        EXPECT_TRUE(game.FramesUntil([] { return GameManager::GameState() == GameState::Wheel; }, 11 * 60));
        Settle();
    }
}

}  // namespace
