// What the animation tests share: a fixture with a World stepped at fixed frame times, and a
// component whose methods clip events call, recording each call with the frame it came in.
#pragma once

#include "platform/anim/AnimationAssets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnimTest {

class EventProbe : public Engine::Component {
    ENGINE_COMPONENT(EventProbe)
public:
    std::vector<std::string> calls;  // "Ping@3": method and frame count

    void Ping() { Record("Ping"); }
    void Pong() { Record("Pong"); }
    void Count(int n) { Record("Count(" + std::to_string(n) + ")"); }
    void Scale(float x) { Record("Scale(" + std::to_string(x) + ")"); }
    void Say(const std::string& word) { Record("Say(" + word + ")"); }
    void DestroySelf() {
        Record("DestroySelf");
        GetWorld().DestroyImmediate(Owner());
    }

    static void Register() {
        Engine::ComponentRegistry::Instance().Register<EventProbe>([](auto& t) {
            t.Method("Ping", &EventProbe::Ping)
                .Method("Pong", &EventProbe::Pong)
                .Method("DestroySelf", &EventProbe::DestroySelf)
                .Method("Count", &EventProbe::Count)
                .Method("Scale", &EventProbe::Scale)
                .Method("Say", &EventProbe::Say);
        });
    }

private:
    void Record(const std::string& call) { calls.push_back(call + "@" + std::to_string(Engine::Time::FrameCount())); }
};

class AnimationWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::AnimationAssets::ClearCache();
        EventProbe::Register();
    }
    void TearDown() override { Engine::Time::Reset(); }

    // Runs `count` frames of `seconds` each.
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::BeginFrame(seconds);
            world.Step(false);
        }
    }

    Engine::World world;
};

}  // namespace AnimTest
