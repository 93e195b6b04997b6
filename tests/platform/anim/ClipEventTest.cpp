/*
 * Checks when the events placed on a clip reach the methods of a component on the animated object.
 * Each test gives an Animator a controller with a single state, steps the world, and then looks at
 * the calls the probe noted or at whether the object still lives. A call is noted with its
 * argument, if the method takes one, and the number of the frame in which it came.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Animator.h"
#include "support/LogGuard.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorController;

std::shared_ptr<AnimatorController> OneStateController(std::shared_ptr<AnimationClip> clip, bool loop) {
    auto controller = std::make_shared<AnimatorController>();
    // This name, the state name "play" and the object name "animated" in the fixture all appear in
    // the log line expected further down, so they have to change together.
    controller->name = "events";
    // No default state and no transitions are set; the tests rely on the only state starting by
    // itself in the first frame.
    controller->states = {{"play", std::move(clip), loop, 1.0f, ""}};
    return controller;
}

class ClipEvents : public AnimTest::AnimationWorld {
protected:
    // An object with an event probe and an animator playing `clip` from the next frame.
    AnimTest::EventProbe& Play(std::shared_ptr<AnimationClip> clip, bool loop) {
        Engine::GameObject& object = world.CreateObject("animated");
        AnimTest::EventProbe* probe = object.AddComponent<AnimTest::EventProbe>();
        object.AddComponent<Engine::Animator>()->SetController(OneStateController(std::move(clip), loop));
        return *probe;
    }
};

TEST_F(ClipEvents, FireOncePerPassAtTheirTimesAlsoWhenAFrameJumpsOverThem) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        std::vector<AnimationEvent> events;
        int frames;
        float frameSeconds;
        std::vector<std::string> expected;
    };
    // Frame n samples the time (n - 1) * frameSeconds, so with 0.125 s frames an event at 0.25 s
    // is noted at frame 3 and one at 1.0 s at frame 9. In the case with the 0.125 s loop, frame 2
    // jumps from 0 to 0.3125 s and passes 0.0625, 0.1875 and 0.3125 s, hence three calls. At the
    // seam, frame 5 stands at 0.5 s: the end event of the old pass comes before the start event of
    // the new one.
    const std::vector<Case> cases = {
        {"each at the frame that reaches it; time 0 in the first frame",
         1.0f,
         false,
         {{0.0f, "Ping", {}}, {0.25f, "Pong", {}}, {1.0f, "Ping", {}}},
         12,
         0.125f,
         {"Ping@1", "Pong@3", "Ping@9"}},
        {"a long frame passes two events: both fire, in time order",
         1.0f,
         false,
         {{0.3f, "Pong", {}}, {0.1f, "Ping", {}}},
         3,
         0.3125f,
         {"Ping@2", "Pong@2"}},
        {"a loop fires again on every pass", 0.5f, true, {{0.25f, "Ping", {}}}, 9, 0.125f, {"Ping@3", "Ping@7"}},
        {"a frame longer than the loop fires each pass it covers",
         0.125f,
         true,
         {{0.0625f, "Ping", {}}},
         2,
         0.3125f,
         {"Ping@2", "Ping@2", "Ping@2"}},
        {"an event at the loop's end and one at its start both fire at the seam",
         0.5f,
         true,
         {{0.0f, "Ping", {}}, {0.5f, "Pong", {}}},
         5,
         0.125f,
         {"Ping@1", "Pong@5", "Ping@5"}},
        {"the argument reaches a method that takes its kind",
         0.5f,
         false,
         {{0.125f, "Count", 7}, {0.25f, "Say", std::string("hi")}, {0.375f, "Scale", 0.5f}},
         5,
         0.125f,
         {"Count(7)@2", "Say(hi)@3", "Scale(0.500000)@4"}},
        {"a whole number also fills a decimal parameter", 0.5f, false, {{0.25f, "Scale", 2}}, 4, 0.125f,
         {"Scale(2.000000)@3"}},
        {"a method taking nothing answers an event with an argument", 0.5f, false, {{0.25f, "Ping", 7}}, 4, 0.125f, {"Ping@3"}},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<AnimationClip>(c.name);
        // The clip has events but no curves, so its length is set outright.
        clip->SetLength(c.length);
        for (const AnimationEvent& event : c.events) clip->AddEvent(event);
        // The expected frame numbers start at 1 in every case, so time is reset before the object
        // is made.
        Engine::Time::Reset();
        AnimTest::EventProbe& probe = Play(clip, c.loop);
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(probe.calls, c.expected) << c.name;
        // Removing the object keeps its animator from running on through the frames of the next
        // case. The probe goes with it and must not be used after this line.
        world.DestroyImmediate(probe.Owner());
    }
}

TEST_F(ClipEvents, EventNoComponentAnswersIsReportedOnceNotEveryPass) {
    TestSupport::LogGuard log;
    log.Expect("events state \"play\": no component of animated has a method \"Missing\"");
    auto clip = std::make_shared<AnimationClip>("loop");
    clip->SetLength(0.25f);
    // Both events sit at the same time with the unanswered one first, which shows that it does not
    // hold up the one behind it.
    clip->AddEvent({0.125f, "Missing", {}});
    clip->AddEvent({0.125f, "Ping", {}});
    AnimTest::EventProbe& probe = Play(clip, true);
    // Nine frames end at 1.0 s. The passes of 0.25 s reach their event at 0.125, 0.375, 0.625 and
    // 0.875 s: four calls of Ping, but a single log line for the missing method.
    Frames(9, 0.125f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(probe.calls.size(), 4u) << "the answered event still fires on every pass";
}

TEST_F(ClipEvents, MethodThatDestroysTheObjectEndsTheDeliveryOfThatFrame) {
    auto clip = std::make_shared<AnimationClip>("self destruct");
    clip->SetLength(1.0f);
    clip->AddEvent({0.125f, "DestroySelf", {}});
    // Ping shares the time of DestroySelf and was added after it, so it is still due when the
    // object goes away.
    clip->AddEvent({0.125f, "Ping", {}});
    Engine::GameObject& object = world.CreateObject("doomed");
    object.AddComponent<AnimTest::EventProbe>();
    object.AddComponent<Engine::Animator>()->SetController(OneStateController(clip, false));
    // The handle is taken while the object exists, because the reference can no longer be used
    // once the event has run in frame 2. The remaining frames step the world without the object.
    const Engine::ObjectHandle handle = object.Handle();
    Frames(4, 0.125f);
    EXPECT_FALSE(world.IsAlive(handle));
}

}  // namespace
