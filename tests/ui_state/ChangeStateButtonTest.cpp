// The state-changing button as scene files build it: its click sets the authored state or
// walks back, a button without either stays unwired, and named states are parsed.

#include "StatePrinting.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "support/LogGuard.h"
#include "ui_state/ChangeStateButton.h"
#include "ui_state/GameManager.h"
#include "ui_state/UiStateComponents.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using UITemplate::ChangeStateButton;
using UITemplate::GameManager;
using UITemplate::GameState;

// Loads small scenes built in memory into a world of its own for each test, then presses the
// buttons found there and reads the resulting state from GameManager, whose state is static and so
// has to be reset around every test.
class StateButtons : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene data names its components by text, so both sets of components are registered
        // before a test loads a scene.
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
        RegisterUiStateComponents(Engine::ComponentRegistry::Instance());
        GameManager::Reset();
        // Starting from Home gives the tests a known state: a press that does nothing is seen as
        // the state still being Home.
        GameManager::SetGameState(GameState::Home);
    }
    void TearDown() override { GameManager::Reset(); }

    // Builds one UI object with a Button (unless `withButton` is false) and a ChangeStateButton
    // carrying `fields`.
    Engine::GameObject* BuildButton(const char* name, Engine::Json fields, bool withButton = true) {
        // The fields were passed by value, so adding the component's name here leaves the caller's
        // object as it was.
        fields["component"] = "ChangeStateButton";
        Engine::Json components = Engine::Json::array();
        if (withButton) components.push_back({{"component", "Button"}});
        components.push_back(fields);
        // The JSON library reads a braced list of name and value pairs as an object; the array()
        // calls mark the places that must stay lists, even with a single element.
        const Engine::Json scene = {
            {"format", 1},
            {"objects",
             Engine::Json::array({{{"name", name},
                                   {"rectTransform", Engine::Json::object()},
                                   {"components", components}}})}};
        // The ASSERT macros return without a value and can't be used in a function that returns
        // one. A failed load is therefore only recorded here, and callers check the returned
        // pointer before they rely on it.
        EXPECT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/buttons.json"));
        return world.Find(name);
    }

    Engine::World world;
};

TEST_F(StateButtons, ClickSetsTheAuthoredStateOrWalksBack) {
    // Both scenes are loaded into the same world, one after the other, and the two buttons work on
    // the same static state.
    Engine::GameObject* settings = BuildButton("Settings Button", {{"_nextState", "Settings"}});
    Engine::GameObject* back = BuildButton("Back Button", {{"_toLastState", true}});
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(back, nullptr);

    // This press has to come first: it leaves Home in the history, and that entry is what the back
    // button returns to.
    settings->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(GameManager::GameState(), GameState::Settings);

    back->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
}

TEST_F(StateButtons, ButtonWithNeitherStateNorBackFlagIsLeftForTheSceneToWire) {
    Engine::GameObject* plain = BuildButton("Plain Button", Engine::Json::object());
    ASSERT_NE(plain, nullptr);
    // The press must be harmless: with no state and no back flag in the file, the state stays
    // Home.
    plain->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
}

TEST_F(StateButtons, NamedStatesAreParsedAndTextsNamingNoneChangeNothing) {
    Engine::GameObject* plain = BuildButton("Named", Engine::Json::object());
    ChangeStateButton* button = plain->GetComponent<ChangeStateButton>();

    // The lower-case text still reaches LeaderBoards, so the letter case of a state's name does
    // not matter.
    button->ChangeStateTo("leaderboards");
    EXPECT_EQ(GameManager::GameState(), GameState::LeaderBoards);

    TestSupport::LogGuard log;
    log.Expect(R"(ChangeStateButton on "Named": "Nowhere" names no screen state)");
    log.Expect(R"(ChangeStateButton on "Named": "42" names no screen state)");
    button->ChangeStateTo("Nowhere");
    // Digits are not taken as the number of a state; "42" is refused just like an unknown word.
    button->ChangeStateTo("42");
    EXPECT_EQ(GameManager::GameState(), GameState::LeaderBoards);
}

// Buttons wired in the file to ChangeStateTo with the state's name: a known name switches, a
// name of no state is logged at the press and changes nothing, a number is refused at load.
TEST_F(StateButtons, BoundChangeStateToTakesTheStateNameFromTheFile) {
    TestSupport::LogGuard log;
    // The number is refused while the scene loads, so its message is expected before LoadScene is
    // called.
    log.Expect(R"(scenes/buttons.json: /objects/0/components/0/onClick/0: method "ChangeStateTo" of "Number" takes a text, )"
               R"(the listener gives a whole number; the listener is ignored)");
    // Each object's click targets the object itself by name and calls ChangeStateTo on it. The
    // argument is passed as JSON so that the same helper can build both the fitting text and the
    // number of the wrong type.
    const auto wired = [](const char* name, Engine::Json argument) {
        return Engine::Json{{"name", name},
                            {"rectTransform", Engine::Json::object()},
                            {"components", Engine::Json::array({{{"component", "Button"},
                                                                 {"onClick", Engine::Json::array({{{"target", name},
                                                                                                   {"method", "ChangeStateTo"},
                                                                                                   {"argument", argument}}})}},
                                                                {{"component", "ChangeStateButton"}}})}};
    };
    const Engine::Json scene = {{"format", 1},
                                {"objects", Engine::Json::array({wired("Number", 2), wired("Settings", "Settings"),
                                                                 wired("Typo", "Setings")})}};
    // The load still succeeds with one bad listener: only that listener is dropped, and the object
    // keeps its button.
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/buttons.json"));
    const auto press = [&](const char* name) { world.Find(name)->GetComponent<Engine::Button>()->Press(); };

    // The button exists but its only listener was ignored at load, so the press leaves Home in
    // place.
    press("Number");
    EXPECT_EQ(GameManager::GameState(), GameState::Home);
    press("Settings");
    EXPECT_EQ(GameManager::GameState(), GameState::Settings);
    // "Setings" is a text and so passes the type check at load; it is found to name no state only
    // when pressed, which is why this message is expected here and not at the top.
    log.Expect(R"(ChangeStateButton on "Typo": "Setings" names no screen state)");
    press("Typo");
    EXPECT_EQ(GameManager::GameState(), GameState::Settings);
}

TEST_F(StateButtons, StateButtonWithoutAButtonIsReported) {
    TestSupport::LogGuard log;
    log.Expect(R"(ChangeStateButton on "Lonely": no Button on the object to wire)");
    // The report comes from the load itself, with no press. The returned object is not needed.
    BuildButton("Lonely", {{"_nextState", "Wheel"}}, false);
}

}  // namespace
