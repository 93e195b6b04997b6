// The fixture of the UI scene tests: a World with the UI's frame step, the UI component types
// (and a recording probe) registered, the build's content folder as the content root, a
// 1080x1920 screen, and helpers to load a scene from a JSON literal, step frames and press.
#pragma once

#include "platform/app/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiSystem.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace UiTest {

inline std::filesystem::path ContentFolder() {
    const char* content = std::getenv("PATHWELL_CONTENT");
    return std::filesystem::path(content && *content ? content : PATHWELL_BUILD_CONTENT_DIR);
}

// Records the pointer hooks it gets as "<label>.<Hook>" into a shared journal, and offers
// bindable methods "Ping" that records "<label>.Ping", "Say" (a text) that records
// "<label>.Say(text)" and "Count" (a whole number) that records "<label>.Count(n)".
class PointerProbe : public Engine::Component, public Engine::PointerHandler {
    ENGINE_COMPONENT(PointerProbe)
public:
    std::string label = "probe";
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    uint32_t HandledPointerEvents() const override { return Engine::PointerEvents::ALL; }
    void OnPointerDown(const Engine::PointerEventData&) override { Record("Down"); }
    void OnPointerUp(const Engine::PointerEventData&) override { Record("Up"); }
    void OnPointerClick(const Engine::PointerEventData&) override { Record("Click"); }
    void OnPointerEnter(const Engine::PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(const Engine::PointerEventData&) override { Record("Exit"); }
    void OnSelect() override { Record("Select"); }
    void OnDeselect() override { Record("Deselect"); }
    void Ping() { Record("Ping"); }
    void Say(const std::string& text) { Record("Say(" + text + ")"); }
    void Count(int n) { Record("Count(" + std::to_string(n) + ")"); }

    static void Register() {
        Engine::ComponentRegistry::Instance().Register<PointerProbe>([](auto& t) {
            t.Field("label", &PointerProbe::label)
                .Method("Ping", &PointerProbe::Ping)
                .Method("Say", &PointerProbe::Say)
                .Method("Count", &PointerProbe::Count);
        });
    }

private:
    void Record(const std::string& hook) { Journal().push_back(label + "." + hook); }
};

class UiScene : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    UiScene() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Application::SetScreenSize(1080, 1920);
        Engine::Resources::SetContentRoot(ContentFolder());
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
        PointerProbe::Register();
        PointerProbe::Journal().clear();
    }
    ~UiScene() override { Engine::Input::Reset(); }

    // Builds the objects of `objectsJson` (the members of a scene's "objects" array).
    void Load(const std::string& objectsJson) {
        const Engine::Json scene = Engine::Json::parse(R"({"format": 1, "objects": [)" + objectsJson + "]}");
        ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));
    }
    // Runs one frame; `events` feeds this frame's input first.
    void Frame(const std::function<void()>& events = {}) {
        Engine::Input::BeginFrame();
        if (events) events();
        Engine::Time::BeginFrame(FRAME_SECONDS);
        world.Step(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A press and a release at `screen` (pixels, top-left origin) in two frames.
    void Tap(Engine::Vec2 screen) {
        Frame([&] { Engine::Input::PointerDown(screen); });
        Frame([&] { Engine::Input::PointerUp(screen); });
    }
    Engine::GameObject& Object(const char* name) {
        Engine::GameObject* object = world.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    Engine::World world;
    Engine::UiSystem ui{world};
};

// A canvas of scale 1 (canvas units are screen pixels) holding `children` (a JSON list).
inline std::string PixelCanvas(const std::string& children) {
    return R"({"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [)" + children + "]}";
}

}  // namespace UiTest
