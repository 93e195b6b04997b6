// Hit testing and event delivery: front-most graphics win, events go to the nearest object
// that handles them, disabled buttons swallow presses without clicking, canvas groups that
// block nothing let presses through, and scene-file listeners are checked at load.
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using Engine::Vec2;
using UiTest::PixelCanvas;
using UiTest::PointerProbe;
using Strings = std::vector<std::string>;

// Every button reports its clicks through a listener object bound in the scene file.
std::string ButtonObject(const std::string& name, const std::string& placement, const std::string& listener,
                         const std::string& extraComponents = "", const std::string& children = "[]",
                         const std::string& buttonFields = "") {
    // The optional parts are spliced in as raw JSON. buttonFields lands inside the Button
    // component, right after onClick, and extraComponents lands after the Button's closing brace;
    // both must therefore begin with a comma when they are not empty. children has to be a
    // complete array.
    return R"({"name": ")" + name + R"(", "rectTransform": )" + placement + R"(,
               "components": [{"component": "Image"}, {"component": "Button", "onClick": [{"target": ")" + listener +
           R"(", "method": "Ping"}])" + buttonFields + "}" + extraComponents + R"(], "children": )" + children + "}";
}

// The label repeats the object's name, so a click bound to "BackClick" shows up in the journal as
// "BackClick.Ping".
std::string Listener(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"component": "PointerProbe", "label": ")" + name + R"("}]})";
}

class Events : public UiTest::UiScene {
protected:
    // Canvas units are pixels and the canvas centre is the screen centre: (x, y) up from the
    // centre is (540 + x, 960 - y) on the screen.
    static Vec2 Screen(float x, float y) { return {540 + x, 960 - y}; }

    // Later siblings lie in front. In canvas units Back covers x and y from -300 to 300, and Front
    // covers x 50 to 350, so they overlap at (200, 0). Disabled lies exactly over Under at (0,
    // 500). Ghost, 400 wide, covers BelowGhost, 200 wide, which leaves a rim where only Ghost is
    // under the pointer. Back and Front also carry a probe of their own, so their pointer events
    // are journalled; the other three buttons show up only through their listener's Ping.
    void LoadPanels() {
        const std::string canvas = PixelCanvas(
            ButtonObject("Back", R"({"sizeDelta": [600, 600]})", "BackClick", R"(, {"component": "PointerProbe", "label": "back"})") +
            "," +
            ButtonObject("Front", R"({"anchoredPosition": [200, 0], "sizeDelta": [300, 300]})", "FrontClick",
                         R"(, {"component": "PointerProbe", "label": "front"})",
                         R"([{"name": "Label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                              "components": [{"component": "Text", "text": "Front"}]}])") +
            "," + ButtonObject("Under", R"({"anchoredPosition": [0, 500], "sizeDelta": [200, 200]})", "UnderClick") + "," +
            ButtonObject("Disabled", R"({"anchoredPosition": [0, 500], "sizeDelta": [200, 200]})", "DisabledClick", "", "[]",
                         R"(, "interactable": false)") +
            "," + ButtonObject("BelowGhost", R"({"anchoredPosition": [0, -600], "sizeDelta": [200, 200]})", "BelowGhostClick") +
            R"(, {"name": "Ghost", "rectTransform": {"anchoredPosition": [0, -600], "sizeDelta": [400, 400]},
                  "components": [{"component": "Image"}, {"component": "CanvasGroup", "blocksRaycasts": false}]})");
        // The listener objects stand outside the canvas and have no rect transform, so they are
        // reached by the buttons' bindings and not by the pointer.
        Load(R"({"name": "EventSystem", "components": [{"component": "EventSystem"}]},)" + Listener("BackClick") + "," +
             Listener("FrontClick") + "," + Listener("UnderClick") + "," + Listener("DisabledClick") + "," +
             Listener("BelowGhostClick") + "," + canvas);
    }
    // The journal is shared by all probes and keeps growing, so it is copied and emptied here; the
    // next check then sees only what happened since.
    static Strings TakeJournal() {
        Strings journal = PointerProbe::Journal();
        PointerProbe::Journal().clear();
        return journal;
    }
};

TEST_F(Events, FrontMostHandlerGetsEachEventInOrder) {
    LoadPanels();
    Frame();
    struct Step {
        const char* name;
        Vec2 press;
        Vec2 release;
        Strings journal;
    };
    // The steps run on one scene and build on each other, so their order matters. Hover and
    // selection carry over: the second step opens with "front.Exit" and later has "front.Deselect"
    // because the first left the pointer on Front and Front selected. The third has no
    // "back.Select" since Back is still selected, and the fourth brings "back.Deselect" although
    // the pointer was last over Front. Reordering or dropping a step changes the expected journal
    // of those after it.
    const Step steps[] = {
        {"overlap: the later sibling is in front; its label passes events up",
         Screen(200, 0), Screen(200, 0),
         {"front.Enter", "front.Down", "front.Select", "front.Up", "FrontClick.Ping", "front.Click"}},
        {"back only", Screen(-200, 0), Screen(-200, 0),
         {"front.Exit", "back.Enter", "front.Deselect", "back.Down", "back.Select", "back.Up", "BackClick.Ping", "back.Click"}},
        {"press on back, release on front: no click", Screen(-200, 0), Screen(200, 0),
         {"back.Down", "back.Exit", "front.Enter", "back.Up"}},
        {"disabled button takes the press but clicks nobody, not even what lies beneath", Screen(0, 500), Screen(0, 500),
         {"front.Exit", "back.Deselect"}},
        {"a group that blocks nothing lets the press through", Screen(0, -600), Screen(0, -600), {"BelowGhostClick.Ping"}},
    };
    // Press, move and release each get a frame of their own, so the event system handles them one
    // after another. When press and release are the same point, the move changes nothing.
    for (const Step& step : steps) {
        Frame([&] { Engine::Input::PointerDown(step.press); });
        Frame([&] { Engine::Input::PointerMove(step.release); });
        Frame([&] { Engine::Input::PointerUp(step.release); });
        EXPECT_EQ(TakeJournal(), step.journal) << step.name;
    }
}

TEST_F(Events, PointerOverUiIsTrueOnlyAboveRaycastTargets) {
    LoadPanels();
    struct Case {
        const char* name;
        Vec2 point;
        bool over;
    };
    // (20, 20) is given directly in screen pixels, near the top left corner and clear of every
    // panel. (150, -600) lies inside Ghost, which reaches from -200 to 200, but outside
    // BelowGhost, which ends at 100; a graphic in a non-blocking group must not count even with
    // nothing behind it.
    const Case cases[] = {
        {"button", Screen(-200, 0), true},
        {"disabled button", Screen(0, 500), true},
        {"empty screen", {20, 20}, false},
        {"group that blocks nothing over a gap", Screen(150, -600), false},
    };
    for (const Case& c : cases) {
        // No press is needed: moving the pointer for one frame is enough to update what it is
        // over.
        Frame([&] { Engine::Input::PointerMove(c.point); });
        EXPECT_EQ(Engine::EventSystem::Current()->IsPointerOverUi(), c.over) << c.name;
    }
}

TEST_F(Events, ButtonsOfInactiveObjectsAndDisabledButtonsAreNotClicked) {
    LoadPanels();
    Object("Front").SetActive(false);
    // (200, 0) is where Front overlapped Back, so the tap has to fall through to Back.
    Tap(Screen(200, 0));
    EXPECT_EQ(TakeJournal(), (Strings{"back.Enter", "back.Down", "back.Select", "back.Up", "BackClick.Ping", "back.Click"}))
        << "the inactive front button no longer covers the back one";
    Object("Back").GetComponent<Engine::Button>()->interactable = false;
    // The journal has no "back.Enter" or "back.Select" because the pointer never left Back and
    // Back stayed selected from the first tap. The probe on the same object still gets the click;
    // interactable only stops the Button from calling its listeners, so "BackClick.Ping" is
    // absent.
    Tap(Screen(-200, 0));
    EXPECT_EQ(TakeJournal(), (Strings{"back.Down", "back.Up", "back.Click"})) << "no listener runs for a disabled button";
}

TEST_F(Events, RunTimeListenersRunAfterTheFileBindingsInOrder) {
    LoadPanels();
    auto* button = Object("Back").GetComponent<Engine::Button>();
    Strings calls;
    button->onClick.AddListener([&] { calls.push_back("first " + std::to_string(PointerProbe::Journal().size())); });
    // The value AddListener returns is kept because RemoveListener needs it to tell this listener
    // from the others.
    const auto second = button->onClick.AddListener([&] { calls.push_back("second"); });
    Tap(Screen(-200, 0));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 5), "first");
    EXPECT_NE(calls[0], "first 0") << "the file's binding ran before";
    button->onClick.RemoveListener(second);
    calls.clear();
    // Press() runs the listeners without any pointer input. With the second one removed, one
    // run-time call is left.
    button->Press();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Events, ListenersNamingNoObjectOrNoMethodAreLoggedAndIgnored) {
    TestSupport::LogGuard log;
    // The path in the message follows the scene built below: objects/1 is the canvas, after the
    // "Target" listener at 0, and components/1 is the Button, after its Image. Moving any of them
    // changes the expected text.
    log.Expect("scenes/test.json: /objects/1/children/0/components/1/onClick/0: no object at \"Nowhere\"");
    log.Expect("scenes/test.json: /objects/1/children/0/components/1/onClick/1: \"Target\" has no method \"Explode\"");
    Load(Listener("Target") + "," + PixelCanvas(R"({"name": "Button", "rectTransform": {},
        "components": [{"component": "Image"}, {"component": "Button", "onClick": [
            {"target": "Nowhere", "method": "Ping"}, {"target": "Target", "method": "Explode"},
            {"target": "Target", "method": "Ping"}]}]})"));
    // The two bad bindings come first in the list, so the single Ping shows that they do not stop
    // the good one after them.
    Object("Button").GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(TakeJournal(), Strings{"Target.Ping"});
}

// One button whose listeners give their methods a text, a whole number, or the wrong kind: the
// good ones run with their argument, each bad one is logged once at load and stays inert.
TEST_F(Events, ListenersCallTheirMethodWithTheFilesArgumentAndRefuseTheWrongKind) {
    // Positions in this array are the last number in the logged paths. Entries 2, 3 and 4 give the
    // wrong kind of argument; 0, 1, 5 and 6 are good. An empty text is still a text, so entry 6
    // runs as "Say()", while entry 3, with no argument at all, is refused.
    const Engine::Json bindings = Engine::Json::parse(R"([
        {"target": "Target", "method": "Say", "argument": "Settings"},
        {"target": "Target", "method": "Count", "argument": 2},
        {"target": "Target", "method": "Count", "argument": "2"},
        {"target": "Target", "method": "Say"},
        {"target": "Target", "method": "Ping", "argument": 3},
        {"target": "Target", "method": "Count", "argument": -7},
        {"target": "Target", "method": "Say", "argument": ""}])");
    TestSupport::LogGuard log;
    const std::string where = "scenes/test.json: /objects/1/children/0/components/1/onClick/";
    log.Expect(where + "2: method \"Count\" of \"Target\" takes a whole number, the listener gives a text; the listener is ignored");
    log.Expect(where + "3: method \"Say\" of \"Target\" takes a text, the listener gives no argument; the listener is ignored");
    log.Expect(where + "4: method \"Ping\" of \"Target\" takes no argument, the listener gives a whole number; the listener is ignored");
    Load(Listener("Target") + "," + PixelCanvas(R"({"name": "Button", "rectTransform": {},
        "components": [{"component": "Image"}, {"component": "Button", "onClick": )" + bindings.dump() + "}]}"));
    auto* button = Object("Button").GetComponent<Engine::Button>();
    button->Press();
    EXPECT_EQ(TakeJournal(), (Strings{"Target.Say(Settings)", "Target.Count(2)", "Target.Count(-7)", "Target.Say()"}));
    // Counted after the press, so a bad listener that complained again when the button was pressed
    // would raise the number above 3.
    EXPECT_EQ(log.Lines().size(), 3u) << "one line per bad listener, none when pressed";

    // Goes through the component registry to reach the writer for onClick. Comparing with the
    // whole input means a refused listener must keep its target, method and argument, or saving a
    // scene would lose it.
    const Engine::ComponentField* onClick = Engine::ComponentRegistry::Instance().Find("Button")->FindField("onClick");
    ASSERT_NE(onClick, nullptr);
    Engine::Json written;
    onClick->write(*button, written);
    EXPECT_EQ(written, bindings) << "the writer gives back every listener with its argument, inert ones too";
}

TEST_F(Events, ListenerArgumentsThatAreNeitherTextNorWholeNumberStopTheLoad) {
    // The last two are 2^31 and -2^31 - 1, one step outside the range of a 32-bit signed integer
    // at either end. These arguments make the load fail, unlike a text or a whole number given to
    // a method that wants the other, which costs just that listener.
    const char* arguments[] = {"1.5", "true", "null", "[1]", "{\"n\": 1}", "2147483648", "-2147483649"};
    for (const char* argument : arguments) {
        SCOPED_TRACE(argument);
        TestSupport::LogGuard log;
        log.Expect("scenes/test.json: /objects/0/children/0/components/1/onClick: [0]/argument: expected a text or a whole number");
        const Engine::Json scene = Engine::Json::parse(R"({"format": 1, "objects": [)" + PixelCanvas(R"({"name": "Button",
            "rectTransform": {}, "components": [{"component": "Image"}, {"component": "Button",
            "onClick": [{"target": "Canvas", "method": "Ping", "argument": )" + std::string(argument) + "}]}]}") + "]}");
        // Calls the loader directly because its return value is part of what is checked.
        EXPECT_FALSE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));
        // The canvas and button come before the bad argument in the file, so finding no button
        // shows that a failed load leaves no half-built objects in the world.
        EXPECT_EQ(world.Find("Button"), nullptr) << "the failed load is undone";
    }
}

}  // namespace

namespace {

class ClipsAndScrolls : public UiTest::UiScene {
protected:
    static Vec2 Screen(float x, float y) { return {540 + x, 960 - y}; }
    // The view covers -200 to 200 on both axes. The content hangs from the view's top edge by its
    // anchors and pivot, so an anchored y of 0 shows its start and a larger y moves it up; with
    // 1000 units in a 400 unit view, y ranges from 0 to 600. The item fills the content's top 100
    // units, at y 100 to 200 on the canvas while unscrolled. Inertia is off, so the content stays
    // where a drag leaves it and the tests can compare exact positions.
    void LoadScrollView() {
        Load(R"({"name": "EventSystem", "components": [{"component": "EventSystem"}]},)" + Listener("ItemClick") + "," +
             PixelCanvas(R"({"name": "View", "rectTransform": {"sizeDelta": [400, 400]},
                 "components": [{"component": "Image"}, {"component": "Mask"},
                                {"component": "ScrollRect", "content": "Canvas/View/Content", "horizontal": false, "inertia": false}],
                 "children": [{"name": "Content", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                                    "sizeDelta": [0, 1000]},
                     "children": [)" + ButtonObject("Item", R"({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                                "sizeDelta": [400, 100]})", "ItemClick") + "]}]}"));
        Frame();
    }
    float ContentY() { return Object("Content").GetRectTransform()->anchoredPosition.y; }
    // Presses at the first point, moves through the rest one frame each and releases at the last,
    // so the content sees every point in turn. The list must not be empty.
    void DragThrough(const std::vector<Vec2>& points) {
        Frame([&] { Engine::Input::PointerDown(points.front()); });
        for (size_t i = 1; i < points.size(); ++i) Frame([&] { Engine::Input::PointerMove(points[i]); });
        Frame([&] { Engine::Input::PointerUp(points.back()); });
    }
};

TEST_F(ClipsAndScrolls, MaskLimitsHitsToItsRectangle) {
    LoadScrollView();
    Tap(Screen(0, 150));
    EXPECT_EQ(PointerProbe::Journal(), Strings{"ItemClick.Ping"}) << "the item shows inside the viewport";
    PointerProbe::Journal().clear();
    Object("Item").GetRectTransform()->sizeDelta = {800, 100};  // now wider than the viewport
    Frame();
    // At 800 wide the item reaches from -400 to 400, so x = 300 is on the item but past the view's
    // edge at 200.
    Tap(Screen(300, 150));
    EXPECT_TRUE(PointerProbe::Journal().empty()) << "the part outside the mask takes no hits";
    EXPECT_FALSE(Engine::EventSystem::Current()->IsPointerOverUi());
}

TEST_F(ClipsAndScrolls, DraggingScrollsTheContentWithinItsBoundsAndIsNoClick) {
    LoadScrollView();
    // The drag starts once the press moved 10 pixels; from then on the content follows.
    DragThrough({Screen(0, 150), Screen(0, 160), Screen(0, 450)});
    // The count starts where the drag did, at 160 and not at the press: 450 - 160 = 290.
    EXPECT_NEAR(ContentY(), 290.0f, 0.01f);
    EXPECT_TRUE(PointerProbe::Journal().empty()) << "a drag is not a click";
    // From 290 this asks for 1040 more, from -140 to 900, which is 1330 and stops at 600. The
    // following drag asks for 1640 the other way and stops at 0.
    DragThrough({Screen(0, -150), Screen(0, -140), Screen(0, 400), Screen(0, 900)});
    EXPECT_NEAR(ContentY(), 600.0f, 0.01f) << "1000 units of content in a 400 unit view";
    DragThrough({Screen(0, 150), Screen(0, 140), Screen(0, -1500)});
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "the top edge stops at the viewport's top";
}

TEST_F(ClipsAndScrolls, WheelAndKeysScrollByLinesAndPagesWithinTheBounds) {
    LoadScrollView();  // 1000 units of content in a 400 unit view: it moves from 0 to 600
    struct Step {
        const char* name;
        Vec2 lines;
        int pages;
        float contentY;  // after the step
    };
    // Each contentY follows from the step before, so the order matters. A line is 120 units: 0,
    // 120, then 480 after three more. A page is 360, nine tenths of the view: 480 + 360 = 840 is
    // cut to 600, and 600 - 360 = 240. Two lines up then give exactly 0. Negative values move
    // towards the end of the content.
    const Step steps[] = {
        {"a wheel notch down shows what lies below", {0, -1}, 0, 120},
        {"three notches at once", {0, -3}, 0, 480},
        {"Page Down: most of the view, stopped at the end", {0, 0}, -1, 600},
        {"Page Up", {0, 0}, 1, 240},
        {"a sideways notch moves nothing in a vertical list", {-1, 0}, 0, 240},
        {"the Up key, twice", {0, 2}, 0, 0},
        {"beyond the top", {0, 1}, 0, 0},
    };
    for (const Step& step : steps) {
        // Both inputs are fed in every step; the one a step does not use is zero and must move
        // nothing.
        Frame([&] {
            Engine::Input::Scroll(step.lines);
            Engine::Input::ScrollPage(step.pages);
        });
        EXPECT_NEAR(ContentY(), step.contentY, 0.01f) << step.name;
    }
    Frame();
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "scrolling lasts one frame";
}

}  // namespace
