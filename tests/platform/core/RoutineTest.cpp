/*
 * Drives coroutines of a small component through a world, frame by frame, and checks when each
 * kind of wait resumes, which next frame it asks for and what stops it. Runner's routines write to
 * its log, many entries with the frame count; the fixture's Frames begins a clock frame and then
 * steps the world, which resumes the waiting routines. The clock is global and not part of the
 * world, so the table tests reset it for each case.
 */
#include "ProbeComponent.h"

#include "platform/base/Log.h"
#include "platform/core/FrameWake.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::Routine;
using Engine::World;

class Runner : public Engine::Component {
    ENGINE_COMPONENT(Runner)
public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Frames() {
        log.push_back("begin");
        co_await Engine::NextFrame();
        log.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::NextFrame();
        log.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
    }
    Routine Seconds(double s) {
        co_await Engine::WaitSeconds(s);
        log.push_back("scaled at " + std::to_string(Engine::Time::FrameCount()));
    }
    Routine RealSeconds(double s) {
        co_await Engine::WaitRealSeconds(s);
        log.push_back("real at " + std::to_string(Engine::Time::FrameCount()));
    }
    Routine Until() {
        // The lambda captures this and is asked again until flag is true, so the Runner has to
        // live as long as the routine waits.
        co_await Engine::WaitUntil([this] { return flag; });
        log.push_back("condition at " + std::to_string(Engine::Time::FrameCount()));
    }
    Routine Child() {
        log.push_back("child begin");
        co_await Engine::NextFrame();
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        // Awaiting the child holds the parent here until the child's last line has run, so "child
        // end" is logged before "parent end".
        co_await Child();
        log.push_back("parent end");
    }
    Routine EndOfFrameThenFrame() {
        co_await Engine::EndOfFrame();
        log.push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
    }
    Routine EveryEndOfFrame() {
        // This loop has no exit of its own and suspends at the wait on each pass; it stops with
        // its owner, which is why the table tests destroy the runner after each case.
        while (true) {
            co_await Engine::EndOfFrame();
            log.push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
        }
    }
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    Runner& NewRunner() { return *world.CreateObject("runner").AddComponent<Runner>(); }
    // BeginFrame has to come first: it moves the clock, so a routine resumed inside Step logs the
    // new frame number. After a reset the first frame is number 1.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            Engine::Time::BeginFrame(dt);
            world.Step(false);
        }
    }
    World world;
};

TEST_F(Routines, EachWaitResumesWhenItsMomentComes) {
    struct Case {
        const char* name;
        std::function<Routine(Runner&)> start;
        float timeScale;
        int frames;
        std::vector<std::string> expected;
    };
    // Waits count from the start, before the first frame: with 0.1 s frames the clock reads 0.1,
    // 0.2 and 0.3, so a 0.25 s wait ends in frame 3. At time scale 0 scaled time stands still and
    // the log is still empty after six frames.
    const std::vector<Case> cases = {
        {"next frame runs once per frame", [](Runner& r) { return r.Frames(); }, 1.0f, 3,
         {"begin", "frame 1", "frame 2"}},
        {"0.25 scaled seconds at 0.1 s frames", [](Runner& r) { return r.Seconds(0.25); }, 1.0f, 4, {"scaled at 3"}},
        {"scaled wait held by time scale 0", [](Runner& r) { return r.Seconds(0.25); }, 0.0f, 6, {}},
        {"real wait ignores time scale 0", [](Runner& r) { return r.RealSeconds(0.25); }, 0.0f, 4, {"real at 3"}},
        {"a child routine runs to its end first", [](Runner& r) { return r.Parent(); }, 1.0f, 2,
         {"parent begin", "child begin", "child end", "parent end"}},
        {"end of frame resumes after the frame's steps", [](Runner& r) { return r.EndOfFrameThenFrame(); }, 1.0f, 1,
         {"end of frame 1"}},
        {"a loop over the end of frame runs once per frame", [](Runner& r) { return r.EveryEndOfFrame(); }, 1.0f, 3,
         {"end of frame 1", "end of frame 2", "end of frame 3"}},
    };
    for (const Case& c : cases) {
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        Runner& runner = NewRunner();
        runner.StartCoroutine(c.start(runner));
        Frames(c.frames);
        EXPECT_EQ(runner.log, c.expected) << c.name;
        world.DestroyImmediate(runner.Owner());
    }
}

// After each frame the world tells FrameWake when the next one is needed, so a still window can
// sleep until then: at once for a routine counting frames, when a timed wait ends (scaled time
// through the time scale), never for a routine watching conditions or the frame's end.
TEST_F(Routines, EachWaitAsksForTheFrameThatResumesIt) {
    constexpr double NEVER = Engine::FrameWake::NEVER;
    struct Case {
        const char* name;
        std::function<Routine(Runner&)> start;
        float timeScale;
        double wakeAfter;  // real seconds after the last frame's start
    };
    // The routine starts at 0 and the one frame begins at 0.1 s, so 2 s leave 1.9. At double speed
    // 0.2 scaled seconds have passed, and the remaining 1.8 take 0.9 real seconds.
    const std::vector<Case> cases = {
        {"next frame", [](Runner& r) { return r.Frames(); }, 1.0f, 0.0},
        {"2 scaled seconds", [](Runner& r) { return r.Seconds(2.0); }, 1.0f, 1.9},
        {"2 scaled seconds at double speed (0.2 passed)", [](Runner& r) { return r.Seconds(2.0); }, 2.0f, 0.9},
        {"scaled seconds while time is frozen", [](Runner& r) { return r.Seconds(2.0); }, 0.0f, NEVER},
        {"2 real seconds while time is frozen", [](Runner& r) { return r.RealSeconds(2.0); }, 0.0f, 1.9},
        {"a condition", [](Runner& r) { return r.Until(); }, 1.0f, NEVER},
        {"every end of frame", [](Runner& r) { return r.EveryEndOfFrame(); }, 1.0f, NEVER},
    };
    for (const Case& c : cases) {
        Engine::Time::Reset();
        Engine::Time::SetTimeScale(c.timeScale);
        Runner& runner = NewRunner();
        runner.StartCoroutine(c.start(runner));
        Frames(1);  // started before the frame, which began 0.1 s later
        if (c.wakeAfter == NEVER) {
            EXPECT_EQ(Engine::FrameWake::Next(), NEVER) << c.name;
        } else {
            EXPECT_NEAR(Engine::FrameWake::Next() - Engine::Time::UnscaledTime(), c.wakeAfter, 1e-5) << c.name;
        }
        world.DestroyImmediate(runner.Owner());
        // FrameWake is told anew as a frame is stepped, so one more frame must pass before the
        // request of the destroyed routine is gone.
        Frames(1);
        EXPECT_EQ(Engine::FrameWake::Next(), NEVER) << c.name << ": the request ends with its routine";
    }
}

TEST_F(Routines, WaitUntilChecksEveryFrame) {
    Runner& runner = NewRunner();
    runner.StartCoroutine(runner.Until());
    Frames(2);
    EXPECT_TRUE(runner.log.empty());
    runner.flag = true;
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"condition at 3"}));
}

TEST_F(Routines, StopWhenTheOwnerIsDisabledDeactivatedOrDestroyed) {
    const std::vector<std::pair<const char*, std::function<void(World&, Runner&)>>> stoppers = {
        {"component disabled", [](World&, Runner& r) { r.SetEnabled(false); }},
        {"object deactivated", [](World&, Runner& r) { r.Owner().SetActive(false); }},
        {"object destroyed", [](World& w, Runner& r) { w.Destroy(r.Owner()); }},
    };
    for (const auto& [name, stop] : stoppers) {
        Runner& runner = NewRunner();
        // Taken before the stopper runs, because in the destroyed case runner dangles after the
        // next frame; whether the object lives is asked through the handle, not the reference.
        const Engine::ObjectHandle handle = runner.Owner().Handle();
        runner.StartCoroutine(runner.Frames());
        stop(world, runner);
        Frames(1);
        if (world.IsAlive(handle)) {
            // Both switches are turned back on, whichever was off, and two more frames would be
            // enough for both "frame" entries. A log that still holds only "begin" shows that a
            // stopped routine is not resumed.
            runner.SetEnabled(true);
            runner.Owner().SetActive(true);
            Frames(2);
            EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"})) << name;
            world.DestroyImmediate(runner.Owner());
        }
        EXPECT_EQ(world.Routines().Count(), 0u) << name;
    }
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    Engine::LogCapture log;
    Runner& runner = NewRunner();
    runner.Owner().SetActive(false);
    // A refused start is reported by the return value 0 as well as by the log.
    EXPECT_EQ(runner.StartCoroutine(runner.Frames()), 0u);
    EXPECT_TRUE(log.Contains("Routine not started"));
}

}  // namespace
