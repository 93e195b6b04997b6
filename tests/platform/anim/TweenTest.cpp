/*
 * Tests tweens that turn a transform or feed a changing number to a callback. Every tween is tied
 * to an owner component and advances as frames are stepped, already in the first frame after its
 * start. The tests record values and completions in local variables captured by reference, and
 * check the end value, the easing, the clock and the ways a tween can end early.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Tween.h"

namespace {

using Engine::Ease;
using Engine::TweenOptions;

class TweenOwner : public Engine::Component {
    ENGINE_COMPONENT(TweenOwner)
};

class Tweens : public AnimTest::AnimationWorld {
protected:
    TweenOwner& MakeOwner(const char* name = "owner") { return *world.CreateObject(name).AddComponent<TweenOwner>(); }
};

TEST_F(Tweens, RotationEndsExactlyOnItsTargetAndCallsBackOnce) {
    TweenOwner& owner = MakeOwner();
    Engine::Transform& wheel = world.CreateObject("wheel").GetTransform();
    wheel.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // The daily wheel's spin for prize 3 of 8: A - 360 - z0 degrees over 2.5 s.
    const float total = 2632.5f - 360.0f - 30.0f;
    int completions = 0;
    Engine::TweenRotation(owner, wheel, total, 2.5f, [&] { ++completions; });
    float previous = wheel.LocalEulerRaw().z;
    bool forward = true;
    // 200 frames at 60 a second last about 3.3 s, well beyond the 2.5 s spin, so a second callback
    // would be noticed. The raw angle is compared because it keeps counting through full turns
    // instead of wrapping.
    for (int i = 0; i < 200; ++i) {
        Frames(1, 1.0f / 60.0f);
        forward = forward && wheel.LocalEulerRaw().z >= previous;
        previous = wheel.LocalEulerRaw().z;
    }
    EXPECT_TRUE(forward) << "a linear spin never turns back";
    EXPECT_EQ(wheel.LocalEulerRaw().z, 30.0f + total);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 112.5f, 1e-3f) << "the prize sits under the pointer";
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ValueFollowsItsEaseAndEndsOnTheTarget) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The expected values are the eased progress times 10. At a quarter, EaseIn gives 0.25
    // squared, or 0.625; EaseOut gives 1 - 0.75 squared, or 4.375; EaseInOut gives twice 0.25
    // squared, or 1.25.
    const Case cases[] = {
        {Ease::Linear, 2.5f, 5.0f},     {Ease::EaseIn, 0.625f, 2.5f},         {Ease::EaseOut, 4.375f, 7.5f},
        {Ease::EaseInOut, 1.25f, 5.0f}, {Ease::EaseOutBack, 8.174f, 10.877f},  // overshoots past the target before
                                                                               // settling
    };
    for (const Case& c : cases) {
        TweenOwner& owner = MakeOwner();
        std::vector<float> values;
        bool done = false;
        Engine::TweenValue(
            owner, 0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }, [&] { done = true; },
            TweenOptions{c.ease, false});
        // Four frames of 0.25 s complete the tween, and the fifth shows that no value comes after
        // the end.
        Frames(5, 0.25f);
        // This lookup takes the enum value as an index, so it needs the name table to list the
        // eases in the order of their values.
        const std::string name(Engine::EnumNames<Ease>::Get()[static_cast<size_t>(c.ease)].second);
        ASSERT_EQ(values.size(), 4u) << name;
        EXPECT_NEAR(values[0], c.atQuarter, 1e-3f) << name;
        EXPECT_NEAR(values[1], c.atHalf, 1e-3f) << name;
        EXPECT_EQ(values[3], 10.0f) << name;
        EXPECT_TRUE(done) << name;
        world.DestroyImmediate(owner.Owner());
    }
}

TEST_F(Tweens, TimeScaleZeroHoldsAScaledTweenButNotAnUnscaledOne) {
    TweenOwner& owner = MakeOwner();
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    Engine::TweenValue(
        owner, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }, {}, TweenOptions{Ease::Linear, true});
    // Time stops before the first step, so the scaled tween never leaves 0, while two frames of
    // 0.25 s bring the unscaled one to 0.5.
    Engine::Time::SetTimeScale(0.0f);
    Frames(2, 0.25f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(Tweens, TweenEndsSilentlyWhenItsOwnerOrTargetIsDestroyedOrItIsStopped) {
    TweenOwner& doomed = MakeOwner("doomed");
    TweenOwner& keeper = MakeOwner("keeper");
    TweenOwner& stopper = MakeOwner("stopper");
    Engine::GameObject& target = world.CreateObject("target");
    int calls = 0;
    int completions = 0;
    Engine::TweenValue(
        doomed, 0.0f, 1.0f, 0.5f, [&](float) { ++calls; }, [&] { ++completions; });
    // The owner of this tween stays alive to the end; it is the loss of the target alone that has
    // to stop it.
    const Engine::TweenId spin =
        Engine::TweenRotation(keeper, target.GetTransform(), 90.0f, 0.5f, [&] { ++completions; });
    const Engine::TweenId stopped = Engine::TweenValue(
        stopper, 0.0f, 1.0f, 0.5f, [&](float) {}, [&] { ++completions; });
    // One frame lets each tween begin, which accounts for the single value call. The six frames
    // after the cuts last 0.75 s, more than the 0.5 s any of them needed to complete.
    Frames(1, 0.125f);
    world.DestroyImmediate(doomed.Owner());
    world.DestroyImmediate(target);
    Engine::StopTween(stopped);
    Frames(6, 0.125f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Engine::IsTweenRunning(spin));
    EXPECT_FALSE(Engine::IsTweenRunning(stopped));
}

TEST_F(Tweens, CompletionCallbackCanStartTheNextTween) {
    TweenOwner& owner = MakeOwner();
    std::vector<float> values;
    Engine::TweenValue(
        owner, 0.0f, 1.0f, 0.25f, [&](float v) { values.push_back(v); },
        [&] { Engine::TweenValue(owner, 1.0f, 0.0f, 0.25f, [&](float v) { values.push_back(v); }); });
    // Each tween lasts exactly one frame and so delivers just its end value, 1 and then 0. The
    // third frame leaves room for a stray extra call to appear.
    Frames(3, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f}));
}

}  // namespace
