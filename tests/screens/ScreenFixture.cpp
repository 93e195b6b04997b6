#include "screens/ScreenFixture.h"

#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

void ScreenFixture::ReachHome() {
    ASSERT_TRUE(game.Load("Startup"));
    ASSERT_TRUE(game.FramesUntil([&] { return Scene() == "HomeScene" && Find("StandardMode"); }, 10));
}

void ScreenFixture::StartGame() {
    ReachHome();
    // The first home panel plays the intro, which takes state changes only once it has ended;
    // with the game service allowed its buttons may also wait for the cloud copy, at most until
    // the waiting mascot's time-out.
    ASSERT_TRUE(game.FramesUntil([&] {
        return !UITemplate::GameManager::BlockChangeGameState() &&
               !game.World().FindObjectOfType<UITemplate::RocketGhostController>();
    }, 600));
}

void ScreenFixture::OpenPackGrid(bool rotationMode) {
    Press(rotationMode ? "RotationMode" : "StandardMode");
    ASSERT_EQ(Scene(), "SelectPackScene");
}

void ScreenFixture::OpenLevelGrid(int pack) {
    Press("Pack" + std::to_string(pack));
    ASSERT_EQ(Scene(), "SelectLevel");
}

void ScreenFixture::Press(const std::string& name) {
    Engine::GameObject* object = Find(name);
    Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr) << "no active button " << name;
    button->Press();
    game.Frames(2);
}

void ScreenFixture::Back() {
    Engine::Input::BackKey();
    game.Frames(2);
}

Engine::GameObject* ScreenFixture::Find(const std::string& name) { return game.World().Find(name); }

Engine::GameObject* ScreenFixture::Child(const std::string& root, const std::string& path) {
    Engine::GameObject* object = Find(root);
    return object ? object->FindChild(path) : nullptr;
}

std::string ScreenFixture::Scene() const { return Engine::SceneManager::ActiveSceneName(); }
