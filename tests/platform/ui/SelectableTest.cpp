// Selectable tint transitions per state, the fade on real time, and toggles alone and in a
// group.
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiImage.h"

#include <functional>

namespace {

using Engine::Color;
using UiTest::PixelCanvas;

// Drives a button and a pair of toggles, by direct event calls or by taps, and reads the outcome
// from the image's tint, from IsOn and from a list of change messages. A state change takes effect
// at once but its tint fades over 0.1 s, so tests run frames between acting and checking a colour.
// The tint is kept apart from the image's own colour, which the fade must leave alone.
constexpr float EPSILON = 1e-3f;

void ExpectColor(Color actual, Color expected, const std::string& name) {
    EXPECT_NEAR(actual.r, expected.r, EPSILON) << name;
    EXPECT_NEAR(actual.g, expected.g, EPSILON) << name;
    EXPECT_NEAR(actual.b, expected.b, EPSILON) << name;
    EXPECT_NEAR(actual.a, expected.a, EPSILON) << name;
}

// Each state has a colour of its own, so the tint alone tells which state won. The button sits
// under a CanvasGroup so that a case can switch interaction off from the parent.
const char* TINTED_BUTTON = R"({"name": "Group", "rectTransform": {}, "components": [{"component": "CanvasGroup"}],
    "children": [{"name": "B", "rectTransform": {}, "components": [
        {"component": "Image", "color": "#808080"},
        {"component": "Button", "colors": {"normalColor": [1, 0, 0, 1], "highlightedColor": [0, 1, 0, 1],
            "pressedColor": [0, 0, 1, 1], "selectedColor": [1, 1, 0, 1], "disabledColor": [0.5, 0.5, 0.5, 0.5]}}]}]})";

class Tints : public UiTest::UiScene {
protected:
    // Looks the button up afresh on each call; a stored reference would dangle once a case
    // destroys its canvas.
    Engine::Button& ButtonB() { return *Object("B").GetComponent<Engine::Button>(); }
    Engine::UiImage& ImageB() { return *Object("B").GetComponent<Engine::UiImage>(); }
};

TEST_F(Tints, EachStateFadesTheTargetGraphicToItsColour) {
    const Engine::PointerEventData pointer{};
    struct Case {
        const char* name;
        // Takes the button as an argument because the table is built before any scene is loaded.
        // The steps inside run in order, without a frame between them.
        std::function<void(Engine::Button&)> act;
        Color expected;
    };
    // Rows with several steps settle which state wins: disabled over pressed, selected over
    // highlighted, and a held button whose pointer has left shows the normal colour. The
    // multiplier scales alpha too, so highlighted (0, 1, 0, 1) at 0.5 becomes (0, 0.5, 0, 0.5).
    const Case cases[] = {
        {"normal", [](Engine::Button&) {}, {1, 0, 0, 1}},
        {"pointer inside", [&](Engine::Button& b) { b.OnPointerEnter(pointer); }, {0, 1, 0, 1}},
        {"held inside", [&](Engine::Button& b) { b.OnPointerEnter(pointer); b.OnPointerDown(pointer); }, {0, 0, 1, 1}},
        {"held, moved out", [&](Engine::Button& b) { b.OnPointerEnter(pointer); b.OnPointerDown(pointer); b.OnPointerExit(pointer); },
         {1, 0, 0, 1}},
        {"selected", [](Engine::Button& b) { b.OnSelect(); }, {1, 1, 0, 1}},
        {"selected beats highlighted", [&](Engine::Button& b) { b.OnSelect(); b.OnPointerEnter(pointer); }, {1, 1, 0, 1}},
        {"deselected", [](Engine::Button& b) { b.OnSelect(); b.OnDeselect(); }, {1, 0, 0, 1}},
        {"not interactable", [](Engine::Button& b) { b.interactable = false; }, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"group not interactable", [this](Engine::Button&) { Object("Group").GetComponent<Engine::CanvasGroup>()->interactable = false; },
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"disabled beats pressed", [&](Engine::Button& b) { b.OnPointerEnter(pointer); b.OnPointerDown(pointer); b.interactable = false; },
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"multiplier", [&](Engine::Button& b) { b.colors.colorMultiplier = 0.5f; b.OnPointerEnter(pointer); }, {0, 0.5f, 0, 0.5f}},
    };
    // Every case loads a new scene and destroys it at the end, so selection, a held pointer or a
    // switched-off group can't leak into the next one.
    for (const Case& c : cases) {
        Load(PixelCanvas(TINTED_BUTTON));
        // Lets the button settle in its normal state first, so that the action starts a transition
        // from there.
        Frame();
        c.act(ButtonB());
        Frames(10);  // longer than the 0.1 s fade
        ExpectColor(ImageB().Tint(), c.expected, c.name);
        // #808080 is 128 per channel. A fade that wrote into the colour itself would show up here.
        ExpectColor(ImageB().color, Color::FromRgba8(128, 128, 128), std::string(c.name) + ": the colour itself stays");
        // Removed at once, so the next round's lookups by name can't find this round's objects.
        world.DestroyImmediate(Object("Canvas"));
    }
}

TEST_F(Tints, FadeRunsOnRealTimeEvenWhileTheGameIsPaused) {
    Load(PixelCanvas(TINTED_BUTTON));
    Frame();
    // Stops scaled time altogether; a fade that ran on it would stay at the normal colour.
    Engine::Time::SetTimeScale(0.0f);
    ButtonB().OnPointerEnter({});
    Frames(3);  // 0.05 s of the 0.1 s fade
    // Three frames of 1/60 s make 0.05 s, half the fade: red falls from 1 to 0.5 while green rises
    // from 0 to 0.5.
    ExpectColor(ImageB().Tint(), {0.5f, 0.5f, 0, 1}, "halfway from normal to highlighted");
    Frames(3);
    ExpectColor(ImageB().Tint(), {0, 1, 0, 1}, "done");
    // The scale is set through a static call, so it is put back to keep later tests from running
    // with stopped time.
    Engine::Time::SetTimeScale(1.0f);
}

class Toggles : public UiTest::UiScene {
protected:
    // A starts on and B off in the same group, 200 units above and below the centre so that a tap
    // can hit one without the other. The flag decides whether the group may end up with none on.
    void LoadToggles(bool allowSwitchOff) {
        auto toggle = [](const char* name, bool on) {
            return std::string(R"({"name": ")") + name + R"(", "rectTransform": {"anchoredPosition": [0, )" +
                   (on ? "200" : "-200") + R"(]}, "components": [{"component": "Image"},
                     {"component": "Toggle", "isOn": )" + (on ? "true" : "false") + R"(, "group": "Canvas/Group",
                      "graphic": "Canvas/)" + name + R"(/Check"}],
                     "children": [{"name": "Check", "rectTransform": {}, "components": [{"component": "Image", "raycastTarget": false}]}]})";
        };
        // The EventSystem is loaded along with the canvas because the click test reaches the
        // toggles through Tap.
        Load(R"({"name": "EventSystem", "components": [{"component": "EventSystem"}]},)" +
             PixelCanvas(R"({"name": "Group", "rectTransform": {}, "components": [{"component": "ToggleGroup", "allowSwitchOff": )" +
                         std::string(allowSwitchOff ? "true" : "false") + "}]}," + toggle("A", true) + "," + toggle("B", false)));
        // Listeners are attached before the first frame, so a message sent while the toggles start
        // up would also land in `changes` and upset the exact lists the tests expect.
        for (const char* name : {"A", "B"}) {
            Get(name).onValueChanged.AddListener([this, name](bool on) { changes.push_back(std::string(name) + (on ? ":on" : ":off")); });
        }
        Frame();
    }
    Engine::Toggle& Get(const char* name) { return *Object(name).GetComponent<Engine::Toggle>(); }
    // Both toggles have a child named "Check", so the search starts from the toggle and not from
    // the whole world.
    float CheckAlpha(const char* name) {
        return world.Find(name)->FindChild("Check")->GetComponent<Engine::UiImage>()->Tint().a;
    }
    // Messages in the order they arrive, such as "A:off"; the tests compare order as well as
    // content.
    std::vector<std::string> changes;
};

TEST_F(Toggles, ClickFlipsTheStateFadesTheCheckAndTellsTheListeners) {
    LoadToggles(true);
    // Only the loading frame has run, so the check marks must show their starting state without
    // fading in.
    EXPECT_FLOAT_EQ(CheckAlpha("A"), 1.0f);
    EXPECT_FLOAT_EQ(CheckAlpha("B"), 0.0f);
    // Screen y counts from the top here: 960 - 200 = 760.
    Tap({540, 760});  // A, 200 units above the centre
    // Ten frames are about 0.17 s, enough for the check mark's fade to end at exactly 0 or 1.
    Frames(10);
    EXPECT_FALSE(Get("A").IsOn());
    EXPECT_FLOAT_EQ(CheckAlpha("A"), 0.0f);
    Tap({540, 760});
    Frames(10);
    EXPECT_TRUE(Get("A").IsOn());
    EXPECT_FLOAT_EQ(CheckAlpha("A"), 1.0f);
    EXPECT_EQ(changes, (std::vector<std::string>{"A:off", "A:on"}));
}

TEST_F(Toggles, GroupKeepsOneOnAndRefusesToSwitchTheLastOneOff) {
    LoadToggles(false);
    Get("B").SetIsOn(true);
    EXPECT_FALSE(Get("A").IsOn());
    // The toggle that gives way reports first, then the one that was switched on.
    EXPECT_EQ(changes, (std::vector<std::string>{"A:off", "B:on"}));
    // Emptied so that the last check covers both calls below: neither the refused switch-off nor
    // the silent switch may send a message.
    changes.clear();
    Get("B").SetIsOn(false);
    EXPECT_TRUE(Get("B").IsOn()) << "the last toggle that is on stays on";
    // The silence extends to B: the group still turns it off, but its listeners aren't told
    // either.
    Get("A").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Get("B").IsOn());
    EXPECT_TRUE(changes.empty()) << "without notify nobody hears of it";
}

TEST_F(Toggles, GroupThatAllowsSwitchOffLetsTheLastGo) {
    // Same call as the refused one in the test above, but with allowSwitchOff set, so the group
    // may be left with no toggle on.
    LoadToggles(true);
    Get("A").SetIsOn(false);
    EXPECT_FALSE(Get("A").IsOn());
    EXPECT_FALSE(Get("B").IsOn());
}

}  // namespace
