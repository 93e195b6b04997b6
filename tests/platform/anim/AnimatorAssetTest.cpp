/*
 * Loads animator controllers from JSON and checks what they do to an object's transform, or which
 * line they log when something is wrong. A test writes its files, sets up the log guard and calls
 * Load, which builds a Panel with a Child and points an Animator at the controller; triggers and
 * fixed frames then drive it. The world belongs to the fixture and outlives the cases of a loop,
 * so looping tests destroy each case's object before the next. The last test plays the shipped
 * panel controller instead of a written one.
 */
#include "AnimTestWorld.h"

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "platform/core/Resources.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <cstdlib>
#include <map>

namespace {

using Engine::Animator;

// Stands in for the UI's canvas group, so the panel controller's alpha curve has a target.
class FadeProbe : public Engine::Component {
    ENGINE_COMPONENT(FadeProbe)
public:
    // Starts at neither 0 nor 1, the two end values the panel test looks for, so an alpha curve
    // that never wrote here would be noticed.
    float alpha = 0.5f;
};

// A key is time and value, with the two slopes optional. Both scale axes run from 0 to 1 in half a
// second.
const char* SCALE_CLIP = R"({"format": 1, "curves": [
    {"type": "Transform", "property": ["localScale.x", "localScale.y"], "keys": [[0, 0], [0.5, 1, 2, 2]]}]})";

// Covers the three kinds of state: without a clip, with a clip file, and with the clip written
// inline. The inline curve is a straight line from 3 to 5 over one second, as both slopes are 2.
const char* GOOD_CONTROLLER = R"({"format": 1, "defaultState": "idle",
  "states": [
    {"name": "idle"},
    {"name": "show", "clip": "animations/Scale.clip.json"},
    {"name": "nudge", "clip": {"curves": [
        {"path": "Child", "type": "Transform", "property": "localPosition.x", "keys": [[0, 3, 2, 2], [1, 5, 2, 2]]}]}}],
  "transitions": [{"trigger": "show", "to": "show"}, {"trigger": "nudge", "from": ["show", "idle"], "to": "nudge"}]})";

class AnimatorAssets : public AnimTest::AnimationWorld {
protected:
    // Loads the controller as this case's files have it (assets of an earlier case are forgotten).
    Animator& Load(const std::string& controllerPath) {
        Engine::AnimationAssets::ClearCache();
        // Built like a scene: the animator wakes, and loads its controller, once it is set up.
        Engine::World::BuildScope scope(world);
        Engine::GameObject& object = world.CreateObject("Panel");
        world.CreateObject("Child", &object);
        Animator* animator = object.AddComponent<Animator>();
        // The path has to be set while the build scope is open. The scope closes as Load returns,
        // so errors in the controller are logged inside Load, and callers must have their files
        // and expected lines ready before calling it.
        animator->controller.path = controllerPath;
        return *animator;
    }
    // A new object has scale 1, so any other value shows that a clip wrote to it.
    static float ScaleX(const Animator& animator) { return animator.GetTransform().LocalScale().x; }
};

TEST_F(AnimatorAssets, ControllerFileWithClipFilesAndInlineClipsPlays) {
    TestSupport::TempContent content;
    content.Write("animations/Scale.clip.json", SCALE_CLIP);
    content.Write("animations/Panel.controller.json", GOOD_CONTROLLER);
    TestSupport::LogGuard log;
    Animator& animator = Load("animations/Panel.controller.json");
    animator.SetTrigger("show");
    // The first frame takes the transition and shows the clip at time 0. The two frames after it
    // reach 0.5 s, the clip's last key, where the scale is 1.
    Frames(1, 0.25f);
    Frames(2, 0.25f);
    EXPECT_EQ(animator.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(animator.GetTransform().LocalScale().y, 1.0f) << "one key list drives both properties";
    // Leaves "show", one of the two states this transition may start from.
    animator.SetTrigger("nudge");
    Frames(1, 0.25f);
    Frames(2, 0.25f);
    // After the entering frame the clip stands at 0.5 s, so the line gives 3 + 2 * 0.5 = 4.
    EXPECT_EQ(animator.Owner().FindChild("Child")->GetTransform().LocalPosition().x, 4.0f)
        << "the inline clip drives the child named by its path";
}

TEST_F(AnimatorAssets, BadControllerFileLogsOneLineAndLeavesTheObjectAsItIs) {
    struct Case {
        const char* name;
        // Content path to file text. It is empty where the file is meant to be absent or must not
        // be opened at all.
        std::map<std::string, std::string> files;
        std::string controller;
        std::string expectedLine;
    };
    // Each row breaks the controller at a different stage: finding the file, accepting the path,
    // parsing, reading a member, linking states, reading an inline clip and checking the format.
    // Errors in a member carry its position in the document, such as /states/0/loop.
    const std::vector<Case> cases = {
        {"missing file",
         {},
         "animations/Nope.controller.json",
         "Missing animator controller \"animations/Nope.controller.json\" (for Animator on Panel)"},
        {"path outside the content folder",
         {},
         "../secret.json",
         "Refused animator controller path \"../secret.json\""},
        {"not JSON",
         {{"animations/Bad.controller.json", "{ states: "}},
         "animations/Bad.controller.json",
         "animations/Bad.controller.json: not valid JSON"},
        {"wrong type deep inside",
         {{"animations/Bad.controller.json", R"({"format": 1, "states": [{"name": "a", "loop": "yes"}]})"}},
         "animations/Bad.controller.json",
         "animations/Bad.controller.json: /states/0/loop: expected true or false"},
        {"transition to a state that does not exist",
         {{"animations/Bad.controller.json",
           R"({"format": 1, "states": [{"name": "a"}], "transitions": [{"trigger": "show", "to": "gone"}]})"}},
         "animations/Bad.controller.json",
         "trigger \"show\" leads to \"gone\", which does not exist"},
        {"bad key in an inline clip",
         {{"animations/Bad.controller.json",
           R"({"format": 1, "states": [{"name": "a", "clip": {"curves": [{"type": "Transform",
               "property": "localScale.x", "keys": [[0]]}]}}]})"}},
         "animations/Bad.controller.json",
         "/states/0/clip/curves/0/keys/0: expected [time, value]"},
        {"old format",
         {{"animations/Bad.controller.json", R"({"format": 0, "states": [{"name": "a"}]})"}},
         "animations/Bad.controller.json",
         "/format: expected format 1"},
    };
    for (const Case& c : cases) {
        // Every row gets an empty folder of its own, so a file written for one row cannot satisfy
        // the next.
        TestSupport::TempContent content;
        for (const auto& [path, text] : c.files) content.Write(path, text);
        TestSupport::LogGuard log;
        log.Expect(c.expectedLine);
        Animator& animator = Load(c.controller);
        // An animator without a controller must take triggers and frames quietly. The line count
        // below shows that neither adds to the one line from loading.
        animator.SetTrigger("show");
        Frames(3, 0.25f);
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_EQ(ScaleX(animator), 1.0f) << c.name;
        // A controller with one bad part is refused whole, so nothing half loaded is left to play.
        EXPECT_EQ(animator.Controller(), nullptr) << c.name;
        // The world goes on to the next row, and this Panel would otherwise be stepped along with
        // the new one.
        world.DestroyImmediate(animator.Owner());
    }
}

TEST_F(AnimatorAssets, MissingPiecesOfAGoodControllerAreEachReportedOnce) {
    struct Case {
        const char* name;
        // Pasted into the controller text as it stands, so it must be JSON itself: a path keeps
        // its quotes, an inline clip is an object.
        std::string clip;  // the "show" state's clip member
        std::function<void(Animator&)> act;
        std::string expectedLine;
    };
    // Two curves cannot bind and the third can. The value 9 stands out: if the curve for the
    // missing child were applied to Panel instead, its x scale would show it.
    const char* boundToNothing = R"({"curves": [
        {"type": "Transform", "property": "localSkew.x", "keys": [[0, 9]]},
        {"path": "Missing", "type": "Transform", "property": "localScale.x", "keys": [[0, 9]]},
        {"type": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.5, 2, 4, 4]]}]})";
    const std::vector<Case> cases = {
        {"a state's clip file is missing", R"("animations/Gone.clip.json")", [](Animator& a) { a.SetTrigger("show"); },
         "Missing animation clip \"animations/Gone.clip.json\" (for animations/P.controller.json state \"show\")"},
        {"a trigger no transition answers", R"("animations/Scale.clip.json")",
         [](Animator& a) { a.SetTrigger("bogus"); },
         "animations/P.controller.json: no transition answers trigger \"bogus\" (Animator on Panel)"},
        {"playing a state that does not exist", R"("animations/Scale.clip.json")", [](Animator& a) { a.Play("nope"); },
         "animations/P.controller.json: no state \"nope\" (Animator on Panel)"},
        {"a curve bound to a property that does not exist", boundToNothing, [](Animator& a) { a.SetTrigger("show"); },
         "animations/P.controller.json#show: no animatable property Transform \"localSkew.x\" (object Panel)"},
        {"a curve bound to a child that does not exist", boundToNothing, [](Animator& a) { a.SetTrigger("show"); },
         "animations/P.controller.json#show: no object \"Missing\" below Panel for Transform \"localScale.x\""},
    };
    for (const Case& c : cases) {
        TestSupport::TempContent content;
        content.Write("animations/Scale.clip.json", SCALE_CLIP);
        content.Write("animations/P.controller.json",
                      R"({"format": 1, "states": [{"name": "idle"}, {"name": "show", "clip": )" + c.clip +
                          R"(}], "transitions": [{"trigger": "show", "to": "show"}]})");
        TestSupport::LogGuard log;
        log.Expect(c.expectedLine);
        // The clip with two bad curves serves two rows. Each row expects one of the lines, and
        // this lets the other through.
        log.Allow("animations/P.controller.json#show: no");  // the other bad curve of the same clip
        Animator& animator = Load("animations/P.controller.json");
        c.act(animator);
        Frames(4, 0.25f);
        c.act(animator);  // a second time: nothing new is logged for the clip's bindings
        Frames(4, 0.25f);
        // The rows end in different states, some with no playable clip. Normalized time must pass
        // 1 in all of them, or code waiting for the end of a state would wait forever.
        EXPECT_GT(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f) << c.name << ": the state still ends";
        EXPECT_EQ(ScaleX(animator), 1.0f) << c.name;
        world.DestroyImmediate(animator.Owner());
    }
}

TEST_F(AnimatorAssets, CurvesThatBindStillPlayBesideOnesThatDoNot) {
    TestSupport::TempContent content;
    // The file names no default state and the test sets no trigger, so the only state has to start
    // by itself.
    content.Write("animations/P.controller.json", R"({"format": 1, "states": [{"name": "show", "clip": {"curves": [
        {"type": "Transform", "property": "localSkew.x", "keys": [[0, 9]]},
        {"type": "Transform", "property": "localScale.y", "keys": [[0, 0, 4, 4], [0.5, 2, 4, 4]]}]}}]})");
    TestSupport::LogGuard log;
    log.Expect("no animatable property Transform \"localSkew.x\"");
    Animator& animator = Load("animations/P.controller.json");
    // The curve is a line from 0 to 2 over half a second. The first frame samples it at time 0 and
    // the second at 0.25 s, which gives 4 * 0.25 = 1.
    Frames(2, 0.25f);
    EXPECT_EQ(animator.GetTransform().LocalScale().y, 1.0f);
    // The bad curve is reported once, not again on each frame.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The shared panel controller the game's screens use: grows in from 0.85 with a fade, leaves
// faster to 0.9 and transparent.
TEST_F(AnimatorAssets, PanelControllerShowsHidesAndShowsFirstTime) {
    const char* root = std::getenv("PATHWELL_CONTENT");
    // Stops the test before a null root can be handed on.
    ASSERT_NE(root, nullptr);
    Engine::Resources::SetContentRoot(root);
    Engine::ComponentRegistry::Instance().Register<FadeProbe>();
    // The two names are what a clip gives as type and property, so a curve on CanvasGroup alpha
    // reads and writes FadeProbe through these functions.
    Engine::AnimatableProperties::Instance().RegisterComponent<FadeProbe>(
        "CanvasGroup", "alpha", [](const FadeProbe& f) { return f.alpha; }, [](FadeProbe& f, float v) { f.alpha = v; });
    TestSupport::LogGuard log;
    Animator& animator = Load("animations/Panel.controller.json");
    Engine::GameObject& panel = animator.Owner();
    // Added after Load has built the object, but before the first trigger, so that it is there
    // when a triggered state drives alpha.
    FadeProbe* fade = panel.AddComponent<FadeProbe>();

    struct Step {
        const char* trigger;
        // The length may lie within a range, in seconds, so the animations can be retimed a
        // little. The end values are checked closely.
        float minLength, maxLength;
        float endScale, endAlpha;
    };
    // The steps run in order on one animator and build on each other: "hide" starts from the shown
    // panel, and "firstShow" from the hidden one at scale 0.9 and alpha 0. Each state carries the
    // name of its trigger.
    const Step steps[] = {
        {"show", 0.2f, 0.3f, 1.0f, 1.0f}, {"hide", 0.1f, 0.2f, 0.9f, 0.0f}, {"firstShow", 0.25f, 0.5f, 1.0f, 1.0f}};
    const float frame = 1.0f / 60.0f;
    for (const Step& step : steps) {
        animator.SetTrigger(step.trigger);
        // A trigger takes effect in the next frame. Without this one, the length read below would
        // belong to the state before.
        Frames(1, frame);
        ASSERT_TRUE(animator.IsInState(step.trigger)) << step.trigger;
        const float length = animator.GetCurrentStateInfo(0).length;
        EXPECT_GE(length, step.minLength) << step.trigger;
        EXPECT_LE(length, step.maxLength) << step.trigger;
        int frames = 0;
        // Runs until one frame has passed the end, so the last keys have been applied. The cap of
        // 600 frames is ten seconds, twenty times the longest length allowed, and keeps a state
        // that never ends from hanging the test.
        while (animator.GetCurrentStateInfo(0).normalizedTime <= 1.0f && frames < 600) {
            Frames(1, frame);
            ++frames;
            // Only the states that bring the panel in are held to this, and only over their first
            // half. The scale must not dip below the 0.85 they grow from.
            if (std::string(step.trigger) != "hide" && animator.GetCurrentStateInfo(0).normalizedTime <= 0.5f) {
                EXPECT_GE(panel.GetTransform().LocalScale().x, 0.85f) << "no undershoot";
            }
        }
        EXPECT_LT(frames, 600) << step.trigger << " ends";
        // Both axes are checked, since a clip that drove only one would leave the panel stretched.
        EXPECT_NEAR(panel.GetTransform().LocalScale().x, step.endScale, 1e-5f) << step.trigger;
        EXPECT_NEAR(panel.GetTransform().LocalScale().y, step.endScale, 1e-5f) << step.trigger;
        EXPECT_NEAR(fade->alpha, step.endAlpha, 1e-5f) << step.trigger;
    }
}

}  // namespace
