// The rewarded house video over a real level, through pointer input and the back key: while it
// plays the board below takes no finger, the back key closes it early without leaving the
// level, and the close button that appears at the end is tapped like any button.
#include "platform/ads/HouseAdsSdk.h"
#include "platform/ads/HouseRewardedVideo.h"
#include "platform/ads/HouseVideoOverlay.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "services/AdManager.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using UITemplate::AdLocation;
using UITemplate::AdManager;
using Completions = std::vector<std::pair<AdLocation, bool>>;

// Puts a rewarded video over a loaded level and checks who receives the input. SetUp loads the
// level, waits for a video, shows it and runs one frame so that the overlay object exists; a
// failed ASSERT there keeps the test body from running. The tests then swipe on the board, tap the
// close button or press the back key, and compare the events in `completed` with what the level
// did. The subscription is released in TearDown because its handler holds the fixture.
class HouseVideo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load("LP1_level-1"));
        subscription = AdManager::NonSkippableAdCompleted.Subscribe(
            [this](AdLocation location, bool success) { completed.emplace_back(location, success); });
        ASSERT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 200)) << "a video loads";
        log.Expect("NonSkippable Video opened");
        AdManager::ShowNonSkippableAd(AdLocation::GamePlay);
        game.Frames(1);
        ASSERT_NE(game.World().Find("HouseVideo"), nullptr) << "the overlay is up";
    }
    void TearDown() override { AdManager::NonSkippableAdCompleted.Unsubscribe(subscription); }

    // The swipe that solves LP1_level-1: its vertical straight one cell to the left.
    void SolvingSwipe() {
        // From x 1.59 to 0.53 is 1.06, the width of one cell, at an unchanged height. The frames
        // in between let the game follow the drag before the release.
        game.Press({1.59f, 1.06f});
        game.Frames(2);
        game.Move({0.53f, 1.06f});
        game.Frames(10);
        game.Release({0.53f, 1.06f});
    }
    bool LevelSolvedWithin(int frames) {
        // The object "Next" appears once the level is solved, so its presence is taken as the
        // sign.
        return game.FramesUntil([this] { return game.World().Find("Next") != nullptr; }, frames);
    }
    // A tap with the pointer at the middle of the drawn button `name`.
    void TapButton(const char* name) {
        // The draw list has to be rebuilt first, or the button would be sought where it was at the
        // last refresh, or not found at all.
        ui.Refresh();
        for (const Engine::UiDrawItem& item : ui.DrawList().Items()) {
            if (item.graphic->Owner().Name() != name) continue;
            // The laid-out rectangle is in the graphic's own space, and the transform brings it to
            // the screen, where the pointer works. Edges at 100 and 300 give a middle of 200.
            const Engine::ScreenBox box = Engine::BoundsOf(item.screenFromLocal, item.graphic->LaidOutRect());
            const Engine::Vec2 middle{(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f};
            Engine::Input::PointerDown(middle);
            // Press and release fall in different frames, as with a real finger.
            game.Frames(1);
            Engine::Input::PointerUp(middle);
            game.Frames(1);
            return;
        }
        ADD_FAILURE() << "no drawn button " << name;
    }

    TestSupport::GameHarness game;
    Engine::UiSystem ui{game.World()};
    TestSupport::LogGuard log;
    Completions completed;
    Engine::SubscriptionId subscription = 0;
};

TEST_F(HouseVideo, WatchedToTheEndAndClosedByItsButtonRewardsOnceAndTheBoardPlaysOn) {
    log.Expect("NonSkippable Video finished");
    SolvingSwipe();
    EXPECT_FALSE(LevelSolvedWithin(280)) << "the board took a swipe made on the video";

    ASSERT_TRUE(game.FramesUntil([this] { return game.World().Find(Engine::HouseVideoOverlay::CLOSE_BUTTON) != nullptr; }, 400));
    // The reward is reported by the time the close button appears, before anyone taps it.
    EXPECT_EQ(completed, (Completions{{AdLocation::Default, true}}));
    TapButton("HouseVideoClose");
    EXPECT_EQ(completed, (Completions{{AdLocation::Default, true}, {AdLocation::Default, false}}));
    game.Frames(1);
    EXPECT_EQ(game.World().Find("HouseVideo"), nullptr) << "the overlay is gone";
    EXPECT_TRUE(game.FramesUntil([] { return AdManager::IsNonSkippableAdReady(); }, 200)) << "the next video loads";

    // The same swipe must now solve the level. This shows that the earlier one failed because of
    // the video and not because the swipe was wrong.
    SolvingSwipe();
    EXPECT_TRUE(LevelSolvedWithin(400)) << "after the video the board takes the same swipe";
}

TEST_F(HouseVideo, BackKeyClosesItEarlyWithoutARewardAndStaysInTheLevel) {
    const UITemplate::GameState before = UITemplate::GameManager::GameState();
    game.Frames(60);
    Engine::Input::BackKey();
    game.Frames(2);
    EXPECT_EQ(completed, (Completions{{AdLocation::Default, false}}));
    EXPECT_EQ(Engine::HouseAdsSdk::ShowingVideo(), nullptr);
    EXPECT_EQ(UITemplate::GameManager::GameState(), before) << "the back key went to the video only";
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "LP1_level-1");
    // Gives a reward still pending from the closed video another 360 frames to turn up.
    game.Frames(6 * 60);
    EXPECT_EQ(completed, (Completions{{AdLocation::Default, false}})) << "no reward comes later";
}

}  // namespace
