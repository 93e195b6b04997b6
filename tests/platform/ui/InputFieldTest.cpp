// The text field as a player uses it: a tap starts an edit, typed text and Backspace change it
// code point by code point within its limit and filter, Enter or a press elsewhere commits it,
// the back key cancels it and is used up, turning the field off cancels, and the caret stands
// after the text and blinks on real time.
#include "UiTestScene.h"

#include "platform/app/TextInputSwitch.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCaret.h"

#include <algorithm>
#include <functional>

namespace {

using Engine::TextEntry;
using Entries = std::vector<TextEntry>;

TextEntry Typed(const std::string& text) { return {TextEntry::Kind::Text, text}; }
const TextEntry BACKSPACE{TextEntry::Kind::Backspace, {}};
const TextEntry ENTER{TextEntry::Kind::Enter, {}};

// A field 600 x 120 at the canvas centre (screen 540, 960) with its text, placeholder and
// caret, and a button 200 x 200 near the top of the screen.
const char* FIELD_SCENE = R"(
    {"name": "EventSystem", "components": [{"component": "EventSystem"}]},
    {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [
      {"name": "Field", "rectTransform": {"sizeDelta": [600, 120]}, "components": [
          {"component": "Image"},
          {"component": "InputField", "textComponent": "Canvas/Field/Text", "placeholder": "Canvas/Field/Placeholder",
           "caret": "Canvas/Field/Text/Caret", "characterLimit": 5}],
       "children": [
         {"name": "Placeholder", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
          "components": [{"component": "Text", "text": "Your name", "alignment": "MiddleLeft", "raycastTarget": false}]},
         {"name": "Text", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
          "components": [{"component": "Text", "text": "Ann", "alignment": "MiddleLeft", "raycastTarget": false}],
          "children": [
            {"name": "Caret", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"component": "TextCaret", "blinkPeriod": 1.0}]}]}]},
      {"name": "Elsewhere", "rectTransform": {"anchoredPosition": [0, 700], "sizeDelta": [200, 200]},
       "components": [{"component": "Image"}, {"component": "Button"}]}]})";

constexpr Engine::Vec2 FIELD_ON_SCREEN{540.0f, 960.0f};
// The button sits 700 units above the canvas centre, and screen y runs down: 960 - 700 = 260.
constexpr Engine::Vec2 ELSEWHERE_ON_SCREEN{540.0f, 260.0f};

class TextField : public UiTest::UiScene {
protected:
    // The frame lays the scene out before any test taps at a screen position. The listeners record
    // commits and clicks, so tests can check both that something was reported and that nothing
    // was.
    void SetUp() override {
        Load(FIELD_SCENE);
        Frame();
        Field().onEndEdit.AddListener([this](const std::string& text) { committed.push_back(text); });
        Object("Elsewhere").GetComponent<Engine::Button>()->onClick.AddListener([this] { ++elsewhereClicks; });
    }
    // The switch is static and outlives the fixture. One test gives it a function that refers to a
    // local vector, which is gone by now, so it is reset after every test.
    void TearDown() override { Engine::TextInputSwitch::Reset(); }

    Engine::InputField& Field() { return *Object("Field").GetComponent<Engine::InputField>(); }
    Engine::Text& ShownText() { return *Object("Text").GetComponent<Engine::Text>(); }
    Engine::TextCaret& Caret() { return *Object("Caret").GetComponent<Engine::TextCaret>(); }
    bool PlaceholderShown() { return Object("Placeholder").GetComponent<Engine::Text>()->Enabled(); }

    // One frame with `entries` as the text entry a keyboard gave during it.
    void Enter(const Entries& entries) {
        // All entries go into a single frame in the order given, which lets tests mix text and
        // keys within one frame. Text and edit keys enter the input through different calls.
        Frame([&] {
            for (const TextEntry& entry : entries) {
                if (entry.kind == TextEntry::Kind::Text) {
                    Engine::Input::TypeText(entry.text);
                } else {
                    Engine::Input::PressEditKey(entry.kind);
                }
            }
        });
    }
    // Starts an edit as a player does: a tap on the field.
    void TapField() {
        Tap(FIELD_ON_SCREEN);
        // A failed ASSERT here leaves only this helper; the calling test goes on and its own
        // checks then fail as well.
        ASSERT_TRUE(Field().IsEditing()) << "a tap on the field starts an edit";
    }

    std::vector<std::string> committed;
    int elsewhereClicks = 0;
};

TEST_F(TextField, TypingAndBackspaceWorkOnCodePointsWithinTheLimitAndFilter) {
    struct Case {
        const char* name;
        std::string startText;
        // The outer list is one item per frame, the inner one the entries within that frame.
        std::vector<Entries> frames;
        std::function<bool(char32_t)> filter;
        std::string expected;
    };
    const auto lettersOnly = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    // The field allows 5 characters. "ÄÖÜßéx" is 6 code points in 11 bytes; the first 5 code
    // points, 10 bytes, stay and the "x" is dropped. "Ann" plus "ie" just fills the field, so the
    // "s" in the next frame is refused. An empty filter lets everything through except control
    // characters, which are dropped with or without one.
    const Case cases[] = {
        {"typed after the text", "Ann", {{Typed("a")}}, {}, "Anna"},
        {"several code points at once", "", {{Typed("Zoë")}}, {}, "Zoë"},
        {"composed text of an input method", "", {{Typed("日本")}}, {}, "日本"},
        {"backspace over a two-byte letter", "", {{Typed("Zoë")}, {BACKSPACE}}, {}, "Zo"},
        {"backspace over a three-byte letter", "", {{Typed("日本"), BACKSPACE}}, {}, "日"},
        {"backspace over a four-byte letter", "", {{Typed("a😀"), BACKSPACE}}, {}, "a"},
        {"backspace on nothing", "", {{BACKSPACE, BACKSPACE, Typed("x")}}, {}, "x"},
        {"in the order typed within a frame", "", {{Typed("ab"), BACKSPACE, Typed("c")}}, {}, "ac"},
        {"the limit counts code points, not bytes", "", {{Typed("ÄÖÜßéx")}}, {}, "ÄÖÜßé"},
        {"typing at the limit adds nothing", "Ann", {{Typed("ie")}, {Typed("s")}}, {}, "Annie"},
        {"room again after a backspace", "Annie", {{BACKSPACE, Typed("a")}}, {}, "Annia"},
        {"the filter drops what it refuses", "", {{Typed("a1-b2")}}, lettersOnly, "ab"},
        {"control characters are never typed", "", {{Typed("a\tb\x7F\n")}}, {}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the tap, so the start text is in place when the edit begins and typing is
        // added after it.
        Field().SetText(c.startText);
        Field().characterFilter = c.filter;
        TapField();
        for (const Entries& frame : c.frames) Enter(frame);
        EXPECT_EQ(Field().GetText(), c.expected);
        EXPECT_EQ(ShownText().text, c.expected) << "the text component shows the text";
        EXPECT_EQ(PlaceholderShown(), c.expected.empty());
        EXPECT_TRUE(committed.empty()) << "nothing is committed while typing";
        // The cases share one field. Cancelling ends the edit without a commit, so the list
        // checked above stays empty for the next case and its tap starts a fresh edit.
        Field().CancelEdit();
    }
}

TEST_F(TextField, EnterCommitsOnceAndEndsTheEdit) {
    std::vector<bool> platformSwitch;
    // Installed before the first tap, or the change to on would go unrecorded.
    Engine::TextInputSwitch::SetSwitch([&](bool on) { platformSwitch.push_back(on); });
    TapField();
    Tap(FIELD_ON_SCREEN);  // a second tap while editing asks for nothing more
    EXPECT_TRUE(Engine::TextInputSwitch::IsOn()) << "the edit asks for the keyboard";
    EXPECT_TRUE(Caret().IsShown());
    // Text, Enter and more text arrive in one frame: "Ann" becomes "Anna", Enter commits it, and
    // the "b" behind it finds no edit to join.
    Enter({Typed("a"), ENTER, Typed("b")});
    EXPECT_EQ(committed, std::vector<std::string>{"Anna"}) << "what is typed after Enter is not part of the edit";
    EXPECT_FALSE(Field().IsEditing());
    EXPECT_FALSE(Engine::TextInputSwitch::IsOn()) << "the keyboard goes away";
    EXPECT_FALSE(Caret().IsShown());
    Enter({Typed("c"), ENTER});
    EXPECT_EQ(Field().GetText(), "Anna") << "a field not being edited takes no typing";
    EXPECT_EQ(committed.size(), 1u);
    // The second tap during the edit and the later Enter without one must add nothing: one on for
    // the start, one off for the commit.
    EXPECT_EQ(platformSwitch, (std::vector<bool>{true, false})) << "the platform hears each change once";
}

TEST_F(TextField, APressElsewhereCommitsAndStillReachesWhatWasPressed) {
    TapField();
    Enter({Typed("e")});
    // This one tap has two effects: it ends the edit with a commit, and the button under it still
    // gets its click.
    Tap(ELSEWHERE_ON_SCREEN);
    EXPECT_EQ(committed, std::vector<std::string>{"Anne"});
    EXPECT_FALSE(Field().IsEditing());
    EXPECT_FALSE(Engine::TextInputSwitch::IsOn());
    EXPECT_EQ(elsewhereClicks, 1);
    Tap({20.0f, 1900.0f});  // on nothing at all
    EXPECT_EQ(committed.size(), 1u) << "a field not being edited commits nothing";
}

TEST_F(TextField, APressOnTheFieldItselfKeepsTheEdit) {
    TapField();
    Enter({Typed("e")});
    // The counterpart to a press elsewhere: the same tap landing on the field neither commits nor
    // ends the edit.
    Tap(FIELD_ON_SCREEN);
    EXPECT_TRUE(Field().IsEditing());
    EXPECT_TRUE(committed.empty());
}

TEST_F(TextField, TheBackKeyCancelsTheEditAndIsUsedUp) {
    TapField();
    // Two backspaces leave "A" of "Ann", and "dy" makes it "Ady", so both removed and added
    // characters have to be undone by the cancel.
    Enter({BACKSPACE, BACKSPACE, Typed("dy")});
    ASSERT_EQ(Field().GetText(), "Ady");
    Frame([] { Engine::Input::BackKey(); });
    // The field uses the key up while the frame runs, so by the end of the frame the input no
    // longer reports it. Without that, one press would cancel the edit and also act on the screen
    // behind.
    EXPECT_FALSE(Engine::Input::BackKeyReleasedThisFrame()) << "screens later in the frame never see it";
    EXPECT_FALSE(Field().IsEditing());
    EXPECT_EQ(Field().GetText(), "Ann") << "the text from before the edit is back";
    EXPECT_EQ(ShownText().text, "Ann");
    EXPECT_TRUE(committed.empty());
    EXPECT_FALSE(Engine::TextInputSwitch::IsOn());

    // The same key again, now with no edit running, must be left alone for others to read.
    Frame([] { Engine::Input::BackKey(); });
    EXPECT_TRUE(Engine::Input::BackKeyReleasedThisFrame()) << "without an edit the back key goes on to the screen";
}

TEST_F(TextField, TurningTheFieldOffCancelsTheEdit) {
    TapField();
    Enter({Typed("ie")});
    Engine::GameObject& object = Object("Field");
    // Taken while the object is still active, so the checks below work on the same field without
    // looking it up again.
    Engine::InputField& field = Field();
    object.SetActive(false);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_FALSE(Engine::TextInputSwitch::IsOn()) << "the keyboard leaves with the field";
    EXPECT_EQ(field.GetText(), "Ann");
    EXPECT_TRUE(committed.empty());
    // Turning the object on again must not resume the edit, so the "x" is ignored.
    object.SetActive(true);
    Enter({Typed("x")});
    EXPECT_EQ(field.GetText(), "Ann") << "it takes typing only after another tap";
}

TEST_F(TextField, AFieldThatTakesNoInputStartsNoEdit) {
    Field().interactable = false;
    Tap(FIELD_ON_SCREEN);
    // Asks directly as well, since the rule has to hold for code that starts an edit and not just
    // for taps.
    Field().BeginEdit();
    EXPECT_FALSE(Field().IsEditing());
    EXPECT_FALSE(Engine::TextInputSwitch::IsOn());
}

TEST_F(TextField, TypedMarkupStaysText) {
    // A limit of 0 means no limit; with the scene's 5 the markup would be cut short.
    Field().characterLimit = 0;
    Field().SetText("");
    TapField();
    Enter({Typed("<b>x</b>")});
    Frame();
    // "<b>x</b>" is 3 + 1 + 4 = 8 characters. Read as markup, the tags would not be laid out and
    // fewer would be counted.
    EXPECT_EQ(ShownText().Mesh().CharacterCount(), 8u) << "every typed character is laid out";
    EXPECT_FALSE(ShownText().richText);
}

// A text longer than the field widens the text's box: to the left while typing (the end and
// the caret stay where the box ended), to the right once the edit is over (the start stays).
TEST_F(TextField, ALongTextWidensItsBoxTowardsWhatIsOutOfView) {
    Engine::RectTransform& box = *Object("Text").GetRectTransform();
    // The authored offsets are read before anything is typed, because the box is changed from here
    // on and must later return to them.
    const Engine::Vec2 authoredMin = box.OffsetMin();  // 20 units inside the field on each side
    const Engine::Vec2 authoredMax = box.OffsetMax();
    const float authoredWidth = ShownText().LaidOutRect().width;
    Field().characterLimit = 0;
    TapField();
    Enter({Typed(std::string(40, 'W'))});
    // The box follows the size of the text, so the checks wait two frames for the new text to be
    // measured and laid out.
    Frames(2);
    const float needed = ShownText().PreferredSize().x;
    ASSERT_GT(needed, authoredWidth) << "the case needs a text longer than the field";
    // While editing, the box needs room for the caret behind the last character. After Enter the
    // caret is gone and the width comes down to that of the text alone.
    EXPECT_GE(ShownText().LaidOutRect().width, needed + Caret().width) << "the text and the caret fit the box";
    EXPECT_NEAR(box.OffsetMax().x, authoredMax.x, 0.01f) << "typing: the right edge stays";
    EXPECT_LT(box.OffsetMin().x, authoredMin.x);
    const Engine::Rect bar = Caret().BarRect();
    EXPECT_LE(bar.x + bar.width, ShownText().LaidOutRect().x + ShownText().LaidOutRect().width) << "the caret is in view";

    // Ending the edit swaps the fixed side: the left edge goes back to its authored place and the
    // right one now sticks out.
    Enter({ENTER});
    Frames(2);
    EXPECT_NEAR(ShownText().LaidOutRect().width, needed, 0.5f);
    EXPECT_NEAR(box.OffsetMin().x, authoredMin.x, 0.01f) << "read from the start once the edit is over";
    EXPECT_GT(box.OffsetMax().x, authoredMax.x);

    Field().SetText("Ann");
    Frames(2);
    EXPECT_NEAR(box.OffsetMin().x, authoredMin.x, 0.01f) << "a short text gives the box its own size back";
    EXPECT_NEAR(box.OffsetMax().x, authoredMax.x, 0.01f);
}

TEST_F(TextField, TheCaretStandsAfterTheTextAndBlinksOnRealTime) {
    Engine::Time::SetTimeScale(0.0f);  // a paused game: the caret blinks all the same
    Field().SetText("");
    TapField();
    Frame();
    const Engine::Rect textRect = ShownText().LaidOutRect();
    const Engine::Rect empty = Caret().BarRect();
    EXPECT_NEAR(empty.x, textRect.x, 1.0f) << "an empty left-aligned text: at the left edge";
    Enter({Typed("Wm")});
    Frame();
    const Engine::Rect typed = Caret().BarRect();
    // The line's end and baseline are in the same space as the caret's bar, so they can be
    // compared directly. y runs down here: the bar's top lies above the baseline and its bottom
    // below it.
    const auto& line = ShownText().Mesh().lines.at(0);
    EXPECT_GE(typed.x, line.endX) << "after the last character";
    EXPECT_LT(typed.x, line.endX + 4.0f) << "right after it";
    EXPECT_GT(typed.x, empty.x + 40.0f);
    EXPECT_GT(typed.y + typed.height, line.baseline) << "it stands on the line";
    EXPECT_LT(typed.y, line.baseline);

    std::vector<bool> lit;
    // Samples before each frame. The bounds of 20 and 40 are wide because the sampling can begin
    // anywhere in the blink.
    for (int frame = 0; frame < 60; ++frame) {
        lit.push_back(Caret().IsLit());
        Frame();
    }
    const auto litFrames = std::count(lit.begin(), lit.end(), true);
    EXPECT_GT(litFrames, 20) << "lit about half of a one-second period";
    EXPECT_LT(litFrames, 40);
    // Finds the first dark frame and then a lit one after it. A caret that never goes dark fails
    // too, as the second search then starts at the end and finds nothing.
    const auto off = std::find(lit.begin(), lit.end(), false);
    EXPECT_NE(std::find(off, lit.end(), true), lit.end()) << "it goes out and lights again within a period";
    // Waits for a dark moment, so that being lit after the next character can only come from
    // typing. The frame limit keeps a caret that never goes out from looping forever.
    for (int frame = 0; frame < 60 && Caret().IsLit(); ++frame) Frame();
    ASSERT_FALSE(Caret().IsLit()) << "it goes out within a period";
    Enter({Typed("o")});
    EXPECT_TRUE(Caret().IsLit()) << "typing lights it at once";
    Enter({ENTER});
    EXPECT_FALSE(Caret().IsLit()) << "no caret once the edit is over";
}

}  // namespace
