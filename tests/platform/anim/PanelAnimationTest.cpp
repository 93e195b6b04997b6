/*
 * Checks how long a coroutine that awaits PlayPanelAnimation stays suspended. A waiter component
 * starts the routine and raises a flag when the await returns, while the test steps frames and
 * compares that flag with the panel's Animator. The wait has to outlast the triggered state, yet
 * must also end when there is no Animator or the panel is destroyed.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Animator.h"
#include "platform/anim/PanelAnimation.h"

namespace {

using Engine::Animator;

// A panel that only knows "show": a half-second one-shot.
std::shared_ptr<Engine::AnimatorController> ShowOnlyController() {
    auto clip = std::make_shared<Engine::AnimationClip>("show");
    clip->SetCurve("", "Transform", "localScale.x", Engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "show only";
    controller->defaultState = "idle";
    // Show names no state to go on to, so it stays current and its normalized time can climb past
    // 1, which the wait depends on.
    controller->states = {{"idle", nullptr, false, 1.0f, ""}, {"show", clip, false, 1.0f, ""}};
    controller->transitions = {{"show", {}, "show"}};
    return controller;
}

// Waits for a panel's animation and notes when it is over.
class PanelWaiter : public Engine::Component {
    ENGINE_COMPONENT(PanelWaiter)
public:
    bool done = false;

    void Play(Engine::GameObject* panel, std::string trigger) { StartCoroutine(Wait(panel, std::move(trigger))); }

private:
    // The routine outlives the call that starts it, so it holds the trigger by value and the panel
    // through a Ref, which copes with the panel being destroyed during the wait.
    Engine::Routine Wait(Engine::Ref<Engine::GameObject> panel, std::string trigger) {
        co_await Engine::PlayPanelAnimation(panel, std::move(trigger));
        done = true;
    }
};

class PanelAnimationWait : public AnimTest::AnimationWorld {
protected:
    Animator& MakePanel() {
        Animator* animator = world.CreateObject("panel").AddComponent<Animator>();
        animator->SetController(ShowOnlyController());
        return *animator;
    }
    // The world belongs to the base class and is built before this member, so the initializer can
    // already create objects in it.
    PanelWaiter& waiter = *world.CreateObject("waiter").AddComponent<PanelWaiter>();
};

TEST_F(PanelAnimationWait, EndsOnlyOnceTheTriggeredStateHasPlayedPastItsEnd) {
    Animator& panel = MakePanel();
    waiter.Play(&panel.Owner(), "show");
    EXPECT_FALSE(waiter.done);

    // Routines run before the animation step of a frame, so the wait sees the time the
    // animator reached in the frame before.
    int frames = 0;
    float seenByTheWait = panel.GetCurrentStateInfo(0).normalizedTime;
    // Show enters at 0 in frame 1 and gains 0.25 a frame: it stands at 1.0 after frame 5 and at
    // 1.25 after frame 6. The wait therefore ends in frame 7. The limit of 20 keeps a wait that
    // never ends from hanging the test.
    while (!waiter.done && frames < 20) {
        Frames(1, 0.125f);
        ++frames;
        ASSERT_TRUE(panel.IsInState("show")) << "the trigger was fired on the panel's animator";
        if (waiter.done) {
            EXPECT_GT(seenByTheWait, 1.0f) << "frame " << frames;
        } else {
            EXPECT_LE(seenByTheWait, 1.0f) << "frame " << frames;
        }
        seenByTheWait = panel.GetCurrentStateInfo(0).normalizedTime;
    }
    ASSERT_TRUE(waiter.done) << "the wait ends after a one-shot state";
    EXPECT_GE(frames, 4) << "half a second at an eighth of a second a frame";
}

TEST_F(PanelAnimationWait, EndsAtOnceWithoutAnAnimatorAndWhenThePanelGoes) {
    Engine::GameObject& still = world.CreateObject("still panel");
    waiter.Play(&still, "show");
    // No frame has run yet: the routine starts inside Play and gets to its end without suspending.
    EXPECT_TRUE(waiter.done) << "a panel without an Animator is switched without waiting";
    EXPECT_FALSE(Engine::HasPanelAnimator(still));

    // Play does not clear the flag, so the result of the first wait is wiped by hand.
    waiter.done = false;
    Animator& panel = MakePanel();
    EXPECT_TRUE(Engine::HasPanelAnimator(panel.Owner()));
    waiter.Play(&panel.Owner(), "show");
    // Two frames bring show to 0.25, so the wait is still open when the panel is destroyed.
    Frames(2, 0.125f);
    ASSERT_FALSE(waiter.done);
    world.DestroyImmediate(panel.Owner());
    Frames(1, 0.125f);
    EXPECT_TRUE(waiter.done) << "a panel destroyed while it animates ends the wait";
}

}  // namespace
