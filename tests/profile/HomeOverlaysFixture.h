// The real game from its start-up scene to the home screen, with helpers to reach the settings,
// language and consent screens as a player does: real taps through the UI's hit test, and
// waits until a panel's animation has ended (no state change is pending).
#pragma once

#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Toggle.h"
#include "profile/GameScores.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"
#include "ui_state/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class HomeOverlaysFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        log.Allow("Open URL: ");
    }

    // Starts the game; a returning player has answered the consent question already (yes,
    // unless the test stored another answer).
    void StartGame(bool returningPlayer = true) {
        if (returningPlayer && !game.Prefs().HasKey(UITemplate::GameScores::IS_PERSONALIZED_KEY)) {
            game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);
        }
        ASSERT_TRUE(game.Load("Startup"));
        ASSERT_TRUE(game.FramesUntil([] { return Engine::SceneManager::ActiveSceneName() == "HomeScene"; }, 10));
        Settle();
    }
    // Runs frames until no panel transition runs.
    void Settle() {
        game.Frames(2);
        ASSERT_TRUE(game.FramesUntil([] { return !UITemplate::GameManager::BlockChangeGameState(); }, 120));
        game.Frames(2);
    }
    // A real tap on the active object `name`, then the panels settle.
    void Tap(const std::string& name) {
        Engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << "no active object " << name;
        ASSERT_TRUE(game.Tap(*object)) << name << " draws nothing to tap";
        Settle();
    }
    // From home: the settings button, then the panel has grown in.
    void OpenSettings() {
        Tap("SettingsButton");
        ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
    }
    Engine::GameObject* Find(const std::string& name) { return game.World().Find(name); }
    Engine::GameObject* Child(const std::string& root, const std::string& path) {
        Engine::GameObject* object = Find(root);
        return object ? object->FindChild(path) : nullptr;
    }
    Engine::Toggle* Switch(const std::string& row) {
        Engine::GameObject* object = Child("SettingsPanel", "Card/" + row + "/Switch");
        return object ? object->GetComponent<Engine::Toggle>() : nullptr;
    }

    TestSupport::GameHarness game;
    TestSupport::LogGuard log;
    std::vector<std::string> opened;
};
