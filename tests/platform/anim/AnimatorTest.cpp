/*
 * Drives an Animator through frames of fixed length and checks which state it is in, how far that
 * state has run and what its clip wrote to the object's x scale. All but the last test build
 * animators on the same small panel controller, set triggers or call Play, then step the world; a
 * trigger is set first and taken in a following frame. The frame lengths are binary fractions
 * (0.125 and 0.25 s), so times and scales can be compared exactly.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Animator.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Animator;
using Engine::AnimatorController;

std::shared_ptr<AnimationClip> ScaleClip(const std::string& name, float from, float to, float seconds) {
    auto clip = std::make_shared<AnimationClip>(name);
    // No length is set on the clip: the curve's last key, at `seconds`, provides it. That is why
    // 0.125 s of a 0.5 s clip counts as a normalized time of 0.25.
    clip->SetCurve("", "Transform", "localScale.x", AnimationCurve::Linear(0.0f, from, seconds, to));
    return clip;
}

// idle (no clip) by default; "show" from any state, "hide" only from show, "pop" a one-shot
// that goes back to idle, "spin" a loop.
std::shared_ptr<AnimatorController> PanelController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "test panel";
    controller->defaultState = "idle";
    // The bool is the loop flag, set for spin alone. The last field is the state to go on to at
    // the end: blink leads to pop and pop leads to idle, while the other states stay current until
    // a trigger or Play moves them.
    controller->states = {{"idle", nullptr, false, 1.0f, ""},
                          {"blink", nullptr, false, 1.0f, "pop"},
                          {"show", ScaleClip("show", 0.0f, 1.0f, 0.5f), false, 1.0f, ""},
                          {"hide", ScaleClip("hide", 1.0f, 0.0f, 0.25f), false, 1.0f, ""},
                          {"pop", ScaleClip("pop", 2.0f, 3.0f, 0.25f), false, 1.0f, "idle"},
                          {"spin", ScaleClip("spin", 0.0f, 1.0f, 1.0f), true, 1.0f, ""}};
    // Each row holds a trigger, the states it may leave and the state it enters. An empty list
    // sets no limit.
    controller->transitions = {{"show", {}, "show"},
                               {"hide", {"show"}, "hide"},
                               {"pop", {}, "pop"},
                               {"spin", {}, "spin"},
                               {"blink", {}, "blink"}};
    return controller;
}

class AnimatorStates : public AnimTest::AnimationWorld {
protected:
    Animator& MakeAnimator(const char* name = "panel") {
        Engine::GameObject& object = world.CreateObject(name);
        Animator* animator = object.AddComponent<Animator>();
        // Every call builds a new controller, so two animators in one test share neither
        // controller nor clips.
        animator->SetController(PanelController());
        return *animator;
    }
    static float ScaleX(const Animator& animator) { return animator.GetTransform().LocalScale().x; }
    static float Normalized(const Animator& animator) { return animator.GetCurrentStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorStates, TriggerStartsItsStateWhichPlaysOnceAndPassesNormalizedTimeOne) {
    Animator& animator = MakeAnimator();
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_EQ(ScaleX(animator), 1.0f) << "a state without a clip leaves the object as it is";

    animator.SetTrigger("show");
    Frames(1, 0.125f);
    ASSERT_TRUE(animator.IsInState("show"));
    EXPECT_EQ(Normalized(animator), 0.0f) << "the state starts at 0 in the frame the trigger is taken";
    EXPECT_EQ(ScaleX(animator), 0.0f);

    // Show lasts 0.5 s, so each 0.125 s frame adds 0.25. The fourth frame lands on 1.0 and the
    // last two go beyond it, because show names no state to go on to.
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1, 0.125f);
        seen.push_back(Normalized(animator));
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}))
        << "normalized time keeps counting after the end, so a wait for 'above 1' ends";
    EXPECT_EQ(ScaleX(animator), 1.0f) << "the one-shot holds its last value";
    EXPECT_TRUE(animator.IsInState("show"));
}

TEST_F(AnimatorStates, TriggerFromANamedStateWaitsUntilThatStateIsCurrent) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("hide");
    Frames(2, 0.125f);
    EXPECT_TRUE(animator.IsInState("idle")) << "hide only leaves show";

    animator.SetTrigger("show");
    // Both triggers are set now, yet this frame takes one step only: show becomes current, and
    // hide follows in the next frame.
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("show"));
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("hide")) << "the waiting trigger is taken once show is current";

    Animator& reset = MakeAnimator("reset");
    reset.SetTrigger("hide");
    reset.ResetTrigger("hide");
    reset.SetTrigger("show");
    // Three frames leave time to enter show and then hide, so a hide trigger that survived the
    // reset would show up here.
    Frames(3, 0.125f);
    EXPECT_TRUE(reset.IsInState("show")) << "a reset trigger is gone";
}

TEST_F(AnimatorStates, OneShotWithAnExitGoesOnWhenItEnds) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("pop");
    // The first frame enters pop at time 0. The second reaches 0.125 s of 0.25 s, halfway from
    // scale 2 to 3.
    Frames(1, 0.125f);
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("pop"));
    EXPECT_EQ(ScaleX(animator), 2.5f);
    // This frame lands exactly on the clip's end at 0.25 s. Idle has no clip to overwrite the
    // scale, so the final 3.0 remains visible.
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_EQ(ScaleX(animator), 3.0f) << "the one-shot wrote its end before handing over";
}

TEST_F(AnimatorStates, StateWithoutClipHandsOnToItsExitInTheSameFrame) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("blink");
    // One frame takes the trigger, passes through blink and samples pop at time 0, where its curve
    // starts at 2.
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("pop"));
    EXPECT_EQ(ScaleX(animator), 2.0f);
}

TEST_F(AnimatorStates, LoopingStateWrapsAndCountsPasses) {
    Animator& animator = MakeAnimator();
    animator.Play("spin");
    Frames(1, 0.25f);
    // The frame that starts the state adds no time, so five more frames of 0.25 s make 1.25 s.
    Frames(5, 0.25f);
    EXPECT_EQ(Normalized(animator), 1.25f);
    EXPECT_EQ(ScaleX(animator), 0.25f) << "1.25 s into a 1 s loop shows its value at 0.25 s";
}

TEST_F(AnimatorStates, TimeScaleZeroFreezesAScaledAnimatorButNotAnUnscaledOne) {
    Animator& scaled = MakeAnimator("scaled");
    Animator& unscaled = MakeAnimator("unscaled");
    unscaled.updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    scaled.SetTrigger("show");
    unscaled.SetTrigger("show");
    // Both animators enter show while time still runs, so the clock they follow is the only
    // difference later. The two frames after the stop give the unscaled one 0.25 s of its 0.5 s.
    Frames(1, 0.125f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(2, 0.125f);
    EXPECT_EQ(Normalized(scaled), 0.0f);
    EXPECT_EQ(ScaleX(scaled), 0.0f);
    EXPECT_EQ(Normalized(unscaled), 0.5f);
    EXPECT_EQ(ScaleX(unscaled), 0.5f);
}

TEST_F(AnimatorStates, DisablingClearsTriggersAndEnablingStartsTheDefaultState) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("show");
    Frames(1, 0.125f);
    animator.Owner().SetActive(false);
    animator.SetTrigger("pop");
    animator.Owner().SetActive(true);
    EXPECT_TRUE(animator.IsInState("idle"));
    // The number of frames matters. A surviving pop trigger would enter pop in the first frame and
    // still be there in the second; a third frame would bring it back to idle and hide the
    // difference.
    Frames(2, 0.125f);
    EXPECT_TRUE(animator.IsInState("idle")) << "the trigger set while inactive was cleared on enable";
}

TEST_F(AnimatorStates, AnimatorWithoutControllerReportsAnEndedState) {
    Animator* animator = world.CreateObject("bare").AddComponent<Animator>();
    Frames(1, 0.125f);
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f) << "so a wait for the end ends";
    EXPECT_FALSE(animator->IsInState("idle"));
}

}  // namespace
