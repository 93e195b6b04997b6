// The rewarded-video hint button in a real level, pressed with the pointer: with no video ready
// the hint is granted at once; a video watched to the end grants it once its reward comes (and
// not again when it closes); a video closed early grants nothing. The house-ads SDK of the
// desktop plays the videos, tuned for each case.
#include "PuzzleFixture.h"

#include "platform/ads/HouseAdsSdk.h"
#include "platform/ads/HouseRewardedVideo.h"
#include "platform/ads/HouseVideoOverlay.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/SpriteRenderer.h"
#include "services/AdManager.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using UITemplate::AdLocation;
using UITemplate::AdManager;

constexpr const char* HINT_CLIP = "audio/hint.wav";
constexpr double LOAD_DELAY = 0.5;   // real seconds
constexpr double VIDEO_SECONDS = 2;  // real seconds
// Turns the seconds below into harness frames, so it has to match the harness's frame step.
constexpr int FRAMES_PER_SECOND = 60;


// Each test tunes `sdk` first, then calls StartFirstLevel, then steps time with Seconds.
// `completed` logs what the ads report and `played` what the puzzle does about it, so a test can
// tell a finished video from a granted hint.
class RewardedHint : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        sdk.Settings().loadDelaySeconds = LOAD_DELAY;
        sdk.Settings().videoSeconds = VIDEO_SECONDS;
        // Installed before any level loads, because the level starts the advertising and the first
        // video load with it.
        Engine::AdsSdk::Use(&sdk);
        completions = AdManager::NonSkippableAdCompleted.Subscribe(
            [this](AdLocation location, bool success) { completed.emplace_back(location, success); });
        log.Allow("NonSkippable Video");
        log.Allow("banner");
    }
    void TearDown() override {
        AdManager::NonSkippableAdCompleted.Unsubscribe(completions);
        // The scene is destroyed while the SDK is still installed. The SDK is a member of this
        // fixture, so the global pointer to it is reset before the fixture dies.
        game.World().DestroySceneObjects();
        Engine::AdsSdk::Use(nullptr);
        PuzzleFixture::TearDown();
    }

    // The first level, two frames in, with the advertising started.
    void StartFirstLevel() {
        ASSERT_TRUE(game.Load("LP1_level-1"));
        game.Frames(1);
        ASSERT_NE(AdManager::Instance(), nullptr) << "the level starts the advertising";
        ASSERT_NE(Button(), nullptr) << "the level carries the button";
        game.Frames(1);
        // Drops the sounds of the level opening, so that HintSounds counts from the press on.
        played.clear();
    }
    // The level's rewarded-video hint button, beside the level number.
    Engine::GameObject* Button() { return game.World().Find("VideoHintButton"); }
    // Adding a half rounds to the nearest frame, so a product just under a whole number loses
    // none: 0.1 s gives 6 frames, 1.5 s gives 90.
    void Seconds(double seconds) { game.Frames(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5)); }
    void PressButton() { ASSERT_TRUE(game.Tap(*Button())); }

    int HintSounds() const { return static_cast<int>(std::count(played.begin(), played.end(), HINT_CLIP)); }
    // The pieces are children of "Hint" from the start and merely transparent until the hint draws
    // them, so opacity is counted rather than existence. "Hint" must be in the scene and each
    // child needs a SpriteRenderer.
    int ShownPieces() {
        const std::vector<Engine::GameObject*>& pieces = game.World().Find("Hint")->Children();
        return static_cast<int>(std::ranges::count_if(pieces, [](Engine::GameObject* piece) {
            return piece->GetComponent<Engine::SpriteRenderer>()->color.a > 0.0f;
        }));
    }

    TestSupport::LogGuard log;
    Engine::HouseAdsSdk sdk;
    std::vector<std::pair<AdLocation, bool>> completed;
    Engine::SubscriptionId completions = 0;
};

struct NoVideoCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    bool failLoads;
    double pressAfter;  // real seconds after the level started
};

void PrintTo(const NoVideoCase& c, std::ostream* out) { *out << c.name; }

class RewardedHintWithoutVideo : public RewardedHint, public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(RewardedHintWithoutVideo, GrantsTheHintAtOnce) {
    // Has to be set before the level starts, since the first load begins there.
    sdk.Settings().failLoads = GetParam().failLoads;
    if (GetParam().failLoads) log.Expect("NonSkippable Video failed to load");
    StartFirstLevel();
    // 0.1 s falls inside the 0.5 s load delay; the failing case waits 1 s, so its load has already
    // ended.
    Seconds(GetParam().pressAfter);
    ASSERT_FALSE(AdManager::IsNonSkippableAdReady());
    PressButton();
    game.Frames(1);
    EXPECT_EQ(HintSounds(), 1) << "the hint starts the frame after the tap";
    EXPECT_EQ(Engine::HouseRewardedVideo::Showing(), nullptr) << "no video shows";
    // Gives the hint time to draw all six pieces.
    Seconds(1.5);
    EXPECT_EQ(ShownPieces(), 6);
    EXPECT_TRUE(completed.empty()) << "no video reported anything";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedHintWithoutVideo,
                         ::testing::Values(NoVideoCase{"PressedInTheFirstSecondWhileTheVideoLoads", false, 0.1},
                                           NoVideoCase{"TheVideoFailedToLoad", true, LOAD_DELAY + 0.5}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(RewardedHint, AVideoWatchedToTheEndGrantsOneHintWhenItsRewardComes) {
    StartFirstLevel();
    Seconds(LOAD_DELAY + 0.1);
    ASSERT_TRUE(AdManager::IsNonSkippableAdReady());
    PressButton();
    ASSERT_NE(Engine::HouseRewardedVideo::Showing(), nullptr) << "the video plays";
    // Stops at 1.8 s of the 2 s video; the next wait of 0.4 s carries it to 2.2 s, so the reward
    // must fall between the two checks.
    Seconds(VIDEO_SECONDS - 0.2);
    EXPECT_EQ(HintSounds(), 0) << "nothing before the reward";
    EXPECT_EQ(ShownPieces(), 0);

    Seconds(0.4);
    ASSERT_EQ(completed, (std::vector<std::pair<AdLocation, bool>>{{AdLocation::Default, true}}));
    EXPECT_EQ(HintSounds(), 1);
    Engine::GameObject* close = game.World().Find(Engine::HouseVideoOverlay::CLOSE_BUTTON);
    ASSERT_NE(close, nullptr) << "the watched video offers its close button";
    ASSERT_TRUE(game.Tap(*close));
    // Closing reports a second completion, this time without success, even though the reward was
    // already given. Only the successful one may grant a hint.
    EXPECT_EQ(completed.back(), std::make_pair(AdLocation::Default, false));
    Seconds(1.5);
    EXPECT_EQ(ShownPieces(), 6);
    EXPECT_EQ(HintSounds(), 1) << "the close grants nothing more";
    // The 1.5 s since the close exceed the 0.5 s load delay, so the next video has had time to
    // arrive.
    EXPECT_TRUE(AdManager::IsNonSkippableAdReady()) << "a new video has loaded";
}

TEST_F(RewardedHint, AVideoClosedEarlyGrantsNothing) {
    StartFirstLevel();
    Seconds(LOAD_DELAY + 0.1);
    PressButton();
    Seconds(VIDEO_SECONDS / 2);
    ASSERT_NE(Engine::HouseRewardedVideo::Showing(), nullptr);
    // Taken while the video shows, to prove that the back key did not also reach the level's own
    // handling.
    const UITemplate::GameState state = UITemplate::GameManager::GameState();
    Engine::Input::BackKey();  // the player leaves the video before its end
    game.Frames(1);
    EXPECT_EQ(Engine::HouseRewardedVideo::Showing(), nullptr);
    EXPECT_EQ(UITemplate::GameManager::GameState(), state) << "the back key was the video's alone";
    Seconds(1.5);
    // Comparing the whole list also proves that the early close reports exactly once.
    EXPECT_EQ(completed, (std::vector<std::pair<AdLocation, bool>>{{AdLocation::Default, false}}));
    EXPECT_EQ(HintSounds(), 0);
    EXPECT_EQ(ShownPieces(), 0);
}

TEST_F(RewardedHint, TheLevelStandsStillBehindAVideoAndRunsOnWhenItCloses) {
    StartFirstLevel();
    Seconds(LOAD_DELAY + 0.1);
    // The level's clock is read just before the press and serves as the reference for both checks
    // below.
    const double levelTime = Engine::Time::TimeSinceStart();
    PressButton();
    // Runs 1 s past the end of the video; it stays up until its close button is tapped.
    Seconds(VIDEO_SECONDS + 1);
    ASSERT_NE(Engine::HouseRewardedVideo::Showing(), nullptr) << "watched, not yet closed";
    EXPECT_EQ(HintSounds(), 1) << "the reward came";
    // The tolerance is three frames, far below the 3 s that passed behind the video.
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), levelTime, 0.05) << "the level's clock did not run behind the video";
    // The sound comes with the reward, but the drawing depends on the level's clock and waits for
    // the close.
    EXPECT_EQ(ShownPieces(), 0) << "the hint draws where the player can see it";

    Engine::GameObject* close = game.World().Find(Engine::HouseVideoOverlay::CLOSE_BUTTON);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(game.Tap(*close));
    Seconds(1.5);
    EXPECT_EQ(ShownPieces(), 6);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // 1.5 s ran since the close; asking for more than 1 s leaves half a second of slack while
    // still proving that the clock resumed.
    EXPECT_GT(Engine::Time::TimeSinceStart(), levelTime + 1.0);
}

}  // namespace
