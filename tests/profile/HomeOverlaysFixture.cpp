/*
 * Drives the game for a test: it loads the start-up scene, waits for the home scene, then works
 * the panels by object name. Tap looks its object up through Find and ends in Settle, so a second
 * tap meets panels that have stopped moving. StartGame comes first, and preferences a test wants
 * to be in force are stored before it. A failed ASSERT here returns from the helper alone, so the
 * calling test carries on with the failure recorded.
 */
#include "profile/HomeOverlaysFixture.h"

#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/Toggle.h"
#include "profile/GameScores.h"
#include "ui_state/GameManager.h"

void HomeOverlaysFixture::SetUp() {
    Engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    log.Allow("Open URL: ");
}

void HomeOverlaysFixture::StartGame(bool returningPlayer) {
    // An answer the test stored beforehand is kept, and writing it before Load means start-up
    // already finds it.
    if (returningPlayer && !game.Prefs().HasKey(UITemplate::GameScores::IS_PERSONALIZED_KEY)) {
        game.Prefs().SetInt(UITemplate::GameScores::IS_PERSONALIZED_KEY, 1);
    }
    ASSERT_TRUE(game.Load("Startup"));
    ASSERT_TRUE(game.FramesUntil([] { return Engine::SceneManager::ActiveSceneName() == "HomeScene"; }, 10));
    Settle();
}

void HomeOverlaysFixture::Settle() {
    // These frames let a tap begin its state change; without them the wait below could find
    // nothing blocked yet and end at once.
    game.Frames(2);
    ASSERT_TRUE(game.FramesUntil([] { return !UITemplate::GameManager::BlockChangeGameState(); }, 120));
    game.Frames(2);
}

void HomeOverlaysFixture::Tap(const std::string& name) {
    Engine::GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << "no active object " << name;
    ASSERT_TRUE(game.Tap(*object)) << name << " draws nothing to tap";
    Settle();
}

void HomeOverlaysFixture::OpenSettings() {
    Tap("SettingsButton");
    ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Settings);
}

Engine::GameObject* HomeOverlaysFixture::Find(const std::string& name) { return game.World().Find(name); }

Engine::GameObject* HomeOverlaysFixture::Child(const std::string& root, const std::string& path) {
    Engine::GameObject* object = Find(root);
    return object ? object->FindChild(path) : nullptr;
}

Engine::Toggle* HomeOverlaysFixture::Switch(const std::string& row) {
    // For the row "Music" the path is "Card/Music/Switch".
    Engine::GameObject* object = Child("SettingsPanel", "Card/" + row + "/Switch");
    return object ? object->GetComponent<Engine::Toggle>() : nullptr;
}
