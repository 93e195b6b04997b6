// A test binary that the helpers' own tests run as a program: cases that write log lines with
// and without silencing them, and a pair of cases where the first changes class-wide state of
// the real game and the second, in the same process, finds it fresh.
#include "localization/MultiLanguageManager.h"
#include "platform/app/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "profile/Scores.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/Tile.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

namespace {

int languageChanges = 0;
int savesSeen = 0;

TEST(Probe, WritesAnUnexpectedLine) { Engine::Log::Write("probe: the level file is damaged"); }

TEST(Probe, SilencesAnExpectedLine) {
    TestSupport::LogGuard log;
    log.Expect("probe: expected");
    Engine::Log::Write("probe: expected line");
}

TEST(Probe, ReadsALineThroughACapture) {
    Engine::LogCapture capture;
    Engine::Log::Write("probe: captured line");
    EXPECT_TRUE(capture.Contains("captured"));
}

// Plays the real game to the home screen in German, picks a mode and a pack, and leaves
// listeners on the language and save buses, pointer held, a quit requested and time passed.
TEST(State, ChangedByOneCase) {
    TestSupport::GameHarness game;
    ASSERT_TRUE(game.Load("Startup"));
    ASSERT_TRUE(game.FramesUntil([] { return UITemplate::GameManager::GameState() == UITemplate::GameState::Home; }, 30));
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    ASSERT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "de");
    UITemplate::GameManager::SetGameState(UITemplate::GameState::Settings);
    LevelNavigation::levelMode = LevelNavigation::ROTATION_MODE;
    LevelNavigation::currentPack = 2;
    Tile::movSpeed = 1.0f;
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Subscribe([] { ++languageChanges; });
    UITemplate::Scores::OnSaveWritten.Subscribe([](const std::string&) { ++savesSeen; });
    Engine::Input::PointerDown({10, 10});
    Engine::Application::Quit();
    ASSERT_GT(Engine::Time::FrameCount(), 0);
}

TEST(State, FreshInTheNextCase) {
    EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::None);
    EXPECT_TRUE(UITemplate::GameManager::LastStates.empty());
    EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "en");
    EXPECT_TRUE(MultiLanguage::MultiLanguageManager::Dictionary().empty());
    EXPECT_EQ(LevelNavigation::levelMode, "");
    EXPECT_EQ(LevelNavigation::currentPack, 0);
    EXPECT_EQ(GameManager::instance, nullptr);
    EXPECT_EQ(Tile::movSpeed, 15.0f);
    MultiLanguage::MultiLanguageManager::OnLanguageChange.Raise();
    UITemplate::Scores::OnSaveWritten.Raise("{}");
    EXPECT_EQ(languageChanges, 0) << "a language listener of the earlier case is still subscribed";
    EXPECT_EQ(savesSeen, 0) << "a save listener of the earlier case is still subscribed";
    EXPECT_FALSE(Engine::Input::PointerHeld());
    EXPECT_FALSE(Engine::Application::QuitRequested());
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
}

}  // namespace
