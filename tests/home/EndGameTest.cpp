// The end-game screen played in the real game: which mascot and return button show after the last
// level of a pack in both modes, the score rising on its gauge beside the best score and what is
// saved and reported, sharing (once per tap, working again after the screen was left), the
// music's volume, and the star easter egg on this screen and on the level-complete dialog.
#include "home/EndGameManager.h"
#include "home/StarEasterEggCollection.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/Application.h"
#include "platform/app/ScreenCapture.h"
#include "platform/app/ShareSheet.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/ProgressKeys.h"
#include "profile/Scores.h"
#include "puzzle/LevelNavigation.h"
#include "services/Utilities.h"
#include "support/FakeGameService.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using UITemplate::EndGameManager;

constexpr const char* SCENE = "EndGameScene";

class EndGame : public ::testing::Test {
protected:
    EndGame() {
        // The long-lived objects come with the first scene, as in a game that reached the end.
        EXPECT_TRUE(game.Load(SCENE));
        game.Frames(60);  // past the score's rise
        _volumes = UITemplate::SoundManager::SetMusicVolumeAction.Subscribe([this](float v) { volumes.push_back(v); });
        Engine::ShareSheet::SetHandler([this](const std::string& text, const std::filesystem::path& picture) {
            shares.push_back({text, picture});
        });
    }
    ~EndGame() override { UITemplate::SoundManager::SetMusicVolumeAction.Unsubscribe(_volumes); }

    // Opens the screen after level `level` of pack `pack` of `mode`.
    void OpenAfter(const char* mode, int pack, int level) {
        LevelNavigation::PlayAs(mode, pack, level);
        ASSERT_TRUE(game.Load(SCENE));
        game.Frames(1);
    }
    // Gives `stars` stars to each of the first `levels` levels of `mode`, pack after pack.
    void Stars(const char* mode, int levels, int stars) {
        const int perPack = std::string(mode) == "LP" ? 40 : 20;
        for (int i = 0; i < levels; ++i) {
            game.Prefs().SetInt(ProgressKeys::LevelStarsKey(mode, i / perPack + 1, i % perPack + 1), stars);
        }
    }
    // The object at `path` ("Canvas/Card/Star"), found also when inactive.
    Engine::GameObject& Object(const std::string& path) {
        const size_t slash = path.find('/');
        Engine::GameObject* root = game.World().Find(path.substr(0, slash));
        Engine::GameObject* object = root && slash != std::string::npos ? root->FindChild(path.substr(slash + 1)) : root;
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Active(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    float Fill(const std::string& gauge) {
        return Object("Canvas/Card/ScoreCircles/" + gauge + "/Gauge").GetComponent<Engine::UiImage>()->fillAmount;
    }
    std::string Number(const std::string& gauge) {
        return Object("Canvas/Card/ScoreCircles/" + gauge + "/Number").GetComponent<Engine::Text>()->text;
    }
    EndGameManager& Screen() { return *Object("Canvas/Card").GetComponent<EndGameManager>(); }
    // A tap on the object at `path` (two frames).
    void Tap(const std::string& path) { ASSERT_TRUE(game.Tap(Object(path))); }

    struct Share {
        std::string text;
        std::filesystem::path picture;
    };

    TestSupport::GameHarness game;
    TestSupport::FakeGameService service;
    TestSupport::LogGuard log;
    std::vector<float> volumes;
    std::vector<Share> shares;

private:
    Engine::SubscriptionId _volumes{};
};

// The whole mode is finished at the last level of its last pack, whichever mode it is; any
// other pack's end leads back to the packs.
TEST_F(EndGame, TheLastPackOfEachModeCountsAsTheWholeModeFinished) {
    struct Case {
        const char* name;
        const char* mode;
        int pack;
        int level;
        bool finished;
    };
    const Case cases[] = {
        {"classic, last pack", "LP", 4, 40, true},
        {"classic, an earlier pack", "LP", 3, 40, false},
        {"classic, pack 2 (the last pack of rotation)", "LP", 2, 40, false},
        {"rotation, last pack", "RP", 2, 20, true},
        {"rotation, first pack", "RP", 1, 20, false},
        {"rotation, last pack before its last level", "RP", 2, 19, false},
        {"no pack chosen (the scene opened directly)", "LP", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAfter(c.mode, c.pack, c.level);
        EXPECT_EQ(EndGameManager::IsGameFinished(), c.finished);
        EXPECT_EQ(Active("Canvas/Card/Mascot/CrazyGhost"), c.finished);
        EXPECT_EQ(Active("Canvas/Card/Mascot/DiscouragedGhost"), !c.finished);
        EXPECT_EQ(Active("Canvas/Card/Buttons/Home"), c.finished);
        EXPECT_EQ(Active("Canvas/Card/Buttons/Packages"), !c.finished);
        EXPECT_EQ(Object("Canvas/Card/Finished").GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(),
                  c.finished ? "Game finished" : "Pack finished");
        EXPECT_TRUE(Active("Canvas/Card/Buttons/Share"));
        EXPECT_TRUE(Active("Canvas/Card/Buttons/Store"));
        EXPECT_FALSE(Active("Canvas/Card/Buttons/Restart"));
        auto* caption = Object("Canvas/Card/Caption").GetComponent<MultiLanguage::MultiLanguageText>();
        EXPECT_EQ(caption->TranslateId(), "Unbelivable!");
        EXPECT_EQ(caption->GetComponent<Engine::Text>()->color, Screen()._victoryColor);
    }
}

// The score is the stars of the mode just played; the gauges are drawn against the larger of 500
// and 1.3 times the best score, the score's rising along a quarter sine to its end value.
TEST_F(EndGame, TheScoreRisesOnItsGaugeBesideTheBestScore) {
    struct Case {
        const char* name;
        const char* mode;
        int starredLevels;
        int best;  // before the screen
        int score;
        int bestAfter;
        float recordFill;
        float scoreFill;
    };
    const Case cases[] = {
        {"no stars, no best", "LP", 0, 0, 0, 0, 0.0f, 0.0f},
        {"a best of 1000 above the score", "LP", 130, 1000, 390, 1000, 1000.0f / 1300.0f, 390.0f / 1300.0f},
        {"a new best", "RP", 40, 100, 120, 120, 120.0f / 500.0f, 120.0f / 500.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stars(c.mode, c.starredLevels, 3);
        Stars(c.mode == std::string("LP") ? "RP" : "LP", 10, 3);  // the other mode's stars do not count
        UITemplate::Scores::Instance().BestScore = c.best;
        volumes.clear();
        LevelNavigation::PlayAs(c.mode, 1, 40);
        ASSERT_TRUE(game.Load(SCENE));
        std::vector<float> fills;
        for (int frame = 0; frame < 70; ++frame) {
            game.Frames(1);
            if (fills.empty() || Fill("Current") != fills.back()) fills.push_back(Fill("Current"));
        }
        EXPECT_EQ(EndGameManager::Score, c.score);
        EXPECT_EQ(UITemplate::Scores::Instance().BestScore, c.bestAfter);
        EXPECT_NEAR(Fill("Record"), c.recordFill, 1e-4f);
        EXPECT_NEAR(Fill("Current"), c.scoreFill, 1e-4f);
        EXPECT_EQ(Number("Current"), std::to_string(c.score));
        EXPECT_EQ(Number("Record"), std::to_string(c.bestAfter));
        EXPECT_NE(game.Prefs().GetString("GameSave").find("\"BestScore\":" + std::to_string(c.bestAfter)), std::string::npos)
            << "the profile is saved when the screen opens: " << game.Prefs().GetString("GameSave");
        EXPECT_EQ(volumes, (std::vector<float>{0.3f, 1.0f})) << "the music is lowered while the score rises";
        if (c.score == 0) continue;
        // One frame of real time per step: the j-th value is the quarter sine at j frames.
        for (size_t j = 1; j < fills.size(); ++j) {
            const float progress = std::min(static_cast<float>(j) * TestSupport::GameHarness::FRAME_TIME / 0.7f, 1.0f);
            EXPECT_NEAR(fills[j], c.scoreFill * std::sin(progress * std::numbers::pi_v<float> * 0.5f), 1e-4f) << "step " << j;
        }
    }
}

TEST_F(EndGame, ReportsTheFinishedPacksGroupAndTheTotalWhileSignedIn) {
    service.SignInNow();
    log.Allow("Success report score to");
    Stars("RP", 40, 2);
    Stars("LP", 5, 3);
    OpenAfter("RP", 2, 20);
    EXPECT_EQ(service.reports, (std::vector<TestSupport::FakeGameService::Report>{
                                   {"pathwell.medium", 40}, {"pathwell.total_stars", 95}}));
}

// A share captures the screen once, then after half a second hands the store links and the
// picture's path to the share sheet; a second tap meanwhile does nothing.
TEST_F(EndGame, ShareTwiceQuicklyCapturesAndSharesOnce) {
    OpenAfter("LP", 4, 40);
    Engine::ScreenCapture::Reset();
    log.Expect("Share with picture");
    Tap("Canvas/Card/Buttons/Share/Button");
    ASSERT_TRUE(Engine::ScreenCapture::Pending().has_value()) << "captured at the end of the tap's frame";
    const std::filesystem::path picture = Engine::Application::DataFolder() / "screenshot.png";
    EXPECT_EQ(*Engine::ScreenCapture::Pending(), picture);
    Engine::ScreenCapture::TakePending();  // as the program would
    Tap("Canvas/Card/Buttons/Share/Button");
    game.Frames(40);
    EXPECT_FALSE(Engine::ScreenCapture::Pending().has_value()) << "the second tap asks for no capture";
    ASSERT_EQ(shares.size(), 1u);
    const UITemplate::AppInfo& info = UITemplate::Utilities::AppInfo();
    EXPECT_EQ(shares[0].text, "AppStore: " + info.AppStoreShareLink() + "\nGooglePlay: " + info.PlayStoreShareLink());
    EXPECT_EQ(shares[0].picture, picture);
    EXPECT_FALSE(Screen().Sharing());
    EXPECT_TRUE(Active("Canvas/Card/ShareNote")) << "a desktop tells where the picture is";
    EXPECT_EQ(Object("Canvas/Card/ShareNote/Path").GetComponent<Engine::Text>()->text,
              (picture.parent_path() / "").string() + "\nscreenshot.png");

    Tap("Canvas/Card/Buttons/Share/Button");
    game.Frames(40);
    EXPECT_EQ(shares.size(), 2u) << "sharing works again once the first is done";
}

// Leaving the screen stops a share (and the score's rise) where it is: sharing must work again
// when the screen is shown again, and the music must not stay lowered.
TEST_F(EndGame, LeavingTheScreenDuringAShareOrTheRiseReleasesThem) {
    OpenAfter("LP", 1, 40);
    Engine::GameObject& card = Object("Canvas/Card");
    Tap("Canvas/Card/Buttons/Share/Button");
    EXPECT_TRUE(Screen().Sharing());
    volumes.clear();
    card.SetActive(false);
    EXPECT_EQ(volumes, (std::vector<float>{1.0f})) << "left during the rise: the music is loud again";
    game.Frames(40);
    EXPECT_TRUE(shares.empty()) << "the stopped share never reaches the sheet";

    card.SetActive(true);
    game.Frames(60);
    log.Expect("Share with picture");
    Tap("Canvas/Card/Buttons/Share/Button");
    game.Frames(40);
    EXPECT_EQ(shares.size(), 1u);
}

class StarEasterEgg : public EndGame {
protected:
    // Taps the star `taps` times, `gapFrames` frames between the release of one and the press of
    // the next, then waits a second; true when the burst came.
    bool TapStar(const std::string& star, const std::string& burst, int taps, int gapFrames) {
        for (int i = 0; i < taps; ++i) {
            if (i > 0) game.Frames(gapFrames);
            EXPECT_TRUE(game.Tap(Object(star)));
        }
        bool burstSeen = false;
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames(1);
            burstSeen |= Object(burst).GetComponent<Engine::ParticleSystem>()->Particles().size() == 30;
        }
        return burstSeen;
    }
    UITemplate::StarEasterEggCollection& Egg(const std::string& star) {
        return *Object(star).GetComponent<UITemplate::StarEasterEggCollection>();
    }
};

// A tap takes two frames (press, release). Six taps within half a second of each other burst 30
// particles; five do nothing, nor do six with longer pauses; a remembered tap is forgotten every
// half second.
TEST_F(StarEasterEgg, SixQuickTapsOnTheEndScreensStarBurstItsParticles) {
    const std::string star = "Canvas/Card/Star";
    struct Case {
        const char* name;
        int taps;
        int gapFrames;
        bool burst;
    };
    const Case cases[] = {
        {"six quick taps", 6, 0, true},
        {"six taps, a quarter second apart", 6, 13, true},
        {"five quick taps", 5, 0, false},
        {"six taps, over half a second apart", 6, 36, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAfter("LP", 4, 40);
        EXPECT_EQ(TapStar(star, star + "/Burst", c.taps, c.gapFrames), c.burst);
        if (c.burst) {
            EXPECT_EQ(Egg(star).Clicks(), 0) << "the taps that played it are used up";
        }
    }
}

TEST_F(StarEasterEgg, FiveTapsAreForgottenOneEveryHalfSecond) {
    OpenAfter("LP", 4, 40);
    const std::string star = "Canvas/Card/Star";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.Tap(Object(star)));
    EXPECT_EQ(Egg(star).Clicks(), 5);
    game.Frames(40);  // two thirds of a second
    EXPECT_EQ(Egg(star).Clicks(), 4);
    game.Frames(180 - 40);
    EXPECT_EQ(Egg(star).Clicks(), 0);
    ASSERT_TRUE(game.Tap(Object(star)));
    EXPECT_EQ(Egg(star).Clicks(), 1) << "a tap after the pause starts again from one";
}

}  // namespace
