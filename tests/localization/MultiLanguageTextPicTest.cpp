// Rich text on the shipped content (fonts, art, language files): the output text for colour
// words, icons and links; icon images placed on their placeholders, reused and destroyed at the
// end of the frame they fell out of use; links tapped through the UI's event system, also when
// a link wraps onto a second line; markup shown as typed (and logged once) when it is broken.
#include "ShippedContent.h"

#include "localization/LocalizationComponents.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageTextPic.h"

#include "platform/app/Application.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/core/Input.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiImage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiSystem.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::MultiLanguageManager;
using MultiLanguage::MultiLanguageTextPic;

// Loads a one-label scene from JSON, changes the string of the label's Text and reads what the
// rich text makes of it: the output string, the link records, the icon images and the mesh. Output
// and link records can be read right after GetOutputText, while meshes, images and taps need
// stepped frames. Characters of the output text, tags included, take four vertices each, and that
// numbering ties links and icons to the mesh. The icon names below carry their brackets because
// the whole token is what a text contains.
const char* const ICONS = R"([{"name": "[coin]", "sprite": "art/icon_coin.svg"},
                              {"name": "[star]", "sprite": "art/star.svg"},
                              {"name": "[hint]", "sprite": "art/icon_hint.svg"}])";

// A 1080x1920 screen with a canvas of scale 1 (canvas units are pixels), the shipped content and
// English; one rich text "Label" on the canvas, stepped frame by frame with the UI's events.
class RichText : public ::testing::Test {
protected:
    // The global state is cleared before anything is set on it, and the in-memory store is in
    // place before the manager detects a language, so its reads and writes stay inside the test.
    // The content member already exists when this body runs, so the language files can be found.
    // The component types are registered here because the scene in LoadLabel names them by string.
    RichText() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Application::Reset();
        Engine::Application::SetScreenSize(1080, 1920);
        Engine::PlayerPrefs::Use(&prefs);
        MultiLanguageManager::Reset();
        MultiLanguageManager::DetectLanguage();
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
        RegisterLocalizationComponents(Engine::ComponentRegistry::Instance());
    }
    // This body runs before the members are destroyed, so the global preferences pointer is
    // cleared while the store it points to is still alive.
    ~RichText() override {
        Engine::Input::Reset();
        MultiLanguageManager::Reset();
        Engine::PlayerPrefs::Use(nullptr);
        Engine::Application::Reset();
    }

    // Loads the canvas with a text of `size` showing `text` (JSON string contents) in DejaVu Sans
    // at font size 40; `extra` adds members to the rich text's component, `extraComponents` more
    // components to the label.
    MultiLanguageTextPic& LoadLabel(const std::string& text, const std::string& extra = "",
                                    const char* size = "[900, 200]", const std::string& extraComponents = "") {
        // The arguments are pasted in unescaped, so a quote or line break in `text` must already
        // be in JSON form. A non-empty `extra` or `extraComponents` has to begin with a comma,
        // because it directly follows the icon list or the last component.
        const std::string label = R"({"name": "Label", "rectTransform": {"sizeDelta": )" + std::string(size) +
                                  R"(}, "components": [{"component": "Text", "fontSize": 40, "text": ")" + text +
                                  R"("}, {"component": "MultiLanguageTextPic", "inspectorIconList": )" + ICONS + extra +
                                  "}" + extraComponents + "]}";
        const Engine::Json scene = Engine::Json::parse(
            R"({"format": 1, "objects": [{"name": "EventSystem", "components": [{"component": "EventSystem"}]},
                {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [)" +
            label + "]}]}");
        EXPECT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));
        // One frame has run by the time the label is returned, so tests may read its links and
        // their boxes at once. The world owns the label.
        Frame();
        return *world.Find("Label")->GetComponent<MultiLanguageTextPic>();
    }

    // Events go in after Input::BeginFrame and before the step, so they belong to the frame that
    // the step handles.
    void Frame(const std::function<void()>& events = {}) {
        Engine::Input::BeginFrame();
        if (events) events();
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
    }
    // Press and release fall in two separate frames, as with a real finger. The click has been
    // raised by the time this returns, so callers can check their listener straight away.
    void Tap(Engine::Vec2 screen) {
        Frame([&] { Engine::Input::PointerDown(screen); });
        Frame([&] { Engine::Input::PointerUp(screen); });
    }
    // The screen point (pixels, top-left origin) of a point in the label's own space.
    Engine::Vec2 OnScreen(const MultiLanguageTextPic& label, Engine::Vec2 local) const {
        // Without a mapping the expectation fails the test, and the local point is returned so
        // that the caller can still carry on.
        const std::optional<Engine::Affine2> map = Engine::ScreenFromLocal(label.Owner(), Engine::UiSystem::ScreenSize());
        EXPECT_TRUE(map.has_value());
        return map ? map->Apply(local) : local;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static Engine::Text& TextOf(MultiLanguageTextPic& label) { return *label.Owner().GetComponent<Engine::Text>(); }
    // The label's child objects (its icon images), alive now.
    static size_t ChildCount(const MultiLanguageTextPic& label) { return label.Owner().Children().size(); }

    ShippedContent content;
    Engine::MemoryPreferences prefs;
    Engine::World world;
    // Declared after `world`, which it refers to: members are built in this order and destroyed in
    // reverse, so the world outlives the UI system.
    Engine::UiSystem ui{world};
};

// The output is read right after the Text's string is set, with no frame in between, so
// GetOutputText has to parse the current string itself. One label serves the whole table, which
// also shows that nothing of an earlier case leaks into the next.
TEST_F(RichText, OutputTextInTheRenderersMarkup) {
    struct Case {
        std::string name;
        std::string text;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"colour token becomes the colour's word", "Collect ${Yellow} stars", "Collect <color=#FFD627>Yellow</color> stars"},
        {"every colour token, each in its colour", "${Red}${Blue}${Purple}${Yellow}${Orange}${Brown}${Green}",
         "<color=#F65937>Red</color><color=#51A2FF>Blue</color><color=#623FC9>Purple</color><color=#FFD627>Yellow</color>"
         "<color=#D94C08>Orange</color><color=#58220C>Brown</color><color=#20D98E>Green</color>"},
        {"icon at font size 40", "[coin]", "<quad name=[coin] size=40 width=1 />"},
        {"two icons of one kind", "[star] [star]", "<quad name=[star] size=40 width=1 /> <quad name=[star] size=40 width=1 />"},
        {"link in the link colour", "Read <a href=privacy>the policy</a>.", "Read <color=blue>the policy</color>."},
        {"link text over a line break", "<a href=p>a\nb</a>", "<color=blue>a\nb</color>"},
        {"plain text unchanged", "Choose a pack", "Choose a pack"},
    };
    MultiLanguageTextPic& label = LoadLabel("");
    for (const Case& c : cases) {
        TextOf(label).text = c.text;
        EXPECT_EQ(label.GetOutputText(), c.output) << c.name;
    }
}

// A link's range runs from the first vertex of its first character to the last vertex of its last
// one, both inclusive. Characters are code points of the output text, and the tags put around the
// link count as well.
TEST_F(RichText, LinkRecordsCountCharactersOfTheOutputText) {
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::tuple<int, int, std::string>> links;  // start vertex, end vertex, name
    };
    // In the first case "Read " has 5 characters and "<color=blue>" has 12, so the link starts at
    // character 17, vertex 4 * 17 = 68. Its 10 characters end at 4 * 27 - 1 = 107. The 8 in the
    // second case is "</color>", and the 36 in the last is the full "<quad name=[coin] size=40
    // width=1 />".
    const std::vector<Case> cases = {
        {"the policy", "Read <a href=privacy>the policy</a>.", {{68, 107, "privacy"}}},
        {"two links in order", "<a href=a>x</a> <a href=b>yz</a>",
         {{4 * 12, 4 * 13 - 1, "a"}, {4 * (12 + 1 + 8 + 1 + 12), 4 * (12 + 1 + 8 + 1 + 12 + 2) - 1, "b"}}},
        {"Cyrillic before the link counts one per letter", "Читать <a href=privacy>политику</a>",
         {{4 * (7 + 12), 4 * (7 + 12 + 8) - 1, "privacy"}}},
        {"an icon before the link counts its whole placeholder", "[coin]<a href=shop>buy</a>",
         {{4 * (36 + 12), 4 * (36 + 12 + 3) - 1, "shop"}}},
    };
    MultiLanguageTextPic& label = LoadLabel("");
    for (const Case& c : cases) {
        TextOf(label).text = c.text;
        // Called for its side effect: parsing the text refills the link records read below.
        label.GetOutputText();
        std::vector<std::tuple<int, int, std::string>> links;
        for (const MultiLanguage::HrefInfo& link : label.HrefInfos()) links.emplace_back(link.startIndex, link.endIndex, link.name);
        EXPECT_EQ(links, c.links) << c.name;
    }
}

// The Text's string still holds the token after the switch, so the German word can appear only if
// the output is built again for the new language.
TEST_F(RichText, ColourWordsFollowTheLanguage) {
    MultiLanguageTextPic& label = LoadLabel("Collect ${Yellow} stars");
    MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(label.GetOutputText(), "Collect <color=#FFD627>Gelb</color> stars");
    Frame();
    EXPECT_NE(TextOf(label).Mesh().vertices.size(), 0u);
    // "Gelb" is two letters shorter than "Yellow", so a mesh left over from the English output
    // would have the wrong character count.
    EXPECT_EQ(TextOf(label).Mesh().CharacterCount(), Engine::Utf8::CodePointCount(label.GetOutputText()))
        << "the mesh is laid out from the new output text";
}

TEST_F(RichText, IconImageSitsOnItsCollapsedPlaceholder) {
    MultiLanguageTextPic& label = LoadLabel("Pay [coin] now");
    Frame();
    const std::vector<Engine::UiImage*> images = label.ImagesPool();
    ASSERT_EQ(images.size(), 1u);
    const Engine::UiImage& image = *images[0];
    EXPECT_EQ(image.sprite.path, "art/icon_coin.svg");
    const Engine::RectTransform& rect = *image.Owner().GetRectTransform();
    EXPECT_EQ(rect.sizeDelta, (Engine::Vec2{40, 40})) << "scale 1 x factor 1 x font size 40";
    ASSERT_EQ(label.IconPositions().size(), 1u);
    EXPECT_EQ(rect.anchoredPosition, label.IconPositions()[0]);

    // The placeholder is the character after "Pay ": its quad is collapsed onto one point, and
    // the icon's centre lies between the glyphs around it, half a font size above the baseline.
    const Engine::TextMesh& mesh = TextOf(label).Mesh();
    const int v = label.ImagesVertexIndex()[0];
    // "Pay " fills characters 0 to 3, so the placeholder's first character owns vertices 16 to 19.
    // The recorded index is the last of these, and v - 3 is the first.
    EXPECT_EQ(v, 4 * 4 + 3);
    EXPECT_EQ(mesh.vertices[v].position, mesh.vertices[v - 3].position);
    EXPECT_EQ(mesh.vertices[v - 1].position, mesh.vertices[v - 3].position);
    // As the quad is collapsed, this point stands for the top left corner of the square that the
    // icon fills. y grows upwards, so the centre lies 20 to the right and 20 down, half of the
    // 40-unit side.
    const Engine::Vec2 topLeft = mesh.vertices[v - 3].position;
    EXPECT_FLOAT_EQ(label.IconPositions()[0].x, topLeft.x + 20.0f) << "the middle of a 40-unit square";
    EXPECT_FLOAT_EQ(label.IconPositions()[0].y, topLeft.y - 20.0f);
    // Character 2 is the "y", and its second vertex is on its right side. In the next check the
    // "n" is character 4 + 36 + 1 = 41: "Pay ", the whole placeholder and one space.
    EXPECT_GT(topLeft.x, mesh.vertices[4 * 2 + 1].position.x) << "after the \"y\" of \"Pay\"";
    EXPECT_LT(topLeft.x + 40.0f, mesh.vertices[4 * (4 + 36 + 1)].position.x) << "before the \"n\" of \"now\"";
}

TEST_F(RichText, ImagesAreReusedAndThoseOutOfUseDestroyedAtTheEndOfThatFrame) {
    MultiLanguageTextPic& label = LoadLabel("[coin] and [star]");
    Frame();
    const std::vector<Engine::UiImage*> two = label.ImagesPool();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1]->sprite.path, "art/star.svg");
    // Handles are kept because the image pointers must not be used once an image is destroyed,
    // whereas a handle can still be passed to IsAlive.
    const Engine::ObjectHandle first = two[0]->Owner().Handle();
    const Engine::ObjectHandle second = two[1]->Owner().Handle();

    TextOf(label).text = "[hint] only";
    Frame();
    ASSERT_EQ(label.ImagesPool().size(), 1u);
    EXPECT_EQ(label.ImagesPool()[0]->Owner().Handle(), first) << "the first image is reused for the new icon";
    EXPECT_EQ(label.ImagesPool()[0]->sprite.path, "art/icon_hint.svg");
    EXPECT_FALSE(world.IsAlive(second)) << "the surplus image is gone at the end of the frame";

    TextOf(label).text = "[coin] and [star]";
    Frame();
    EXPECT_EQ(label.ImagesPool().size(), 2u);
    EXPECT_EQ(ChildCount(label), 2u) << "one new image for the one the pool lacked";

    TextOf(label).text = "No icons";
    Frame();
    EXPECT_TRUE(label.ImagesPool().empty());
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_EQ(ChildCount(label), 0u) << "both images destroyed at the end of the frame the text changed";
    // One more frame with the same text shows that the empty state is stable and no image comes
    // back.
    Frame();
    EXPECT_EQ(ChildCount(label), 0u);
}

TEST_F(RichText, ATapOnALinkRaisesItsName) {
    MultiLanguageTextPic& label = LoadLabel("Read <a href=privacy>the policy</a> or <a href=terms>the terms</a>.");
    std::vector<std::string> clicked;
    label.onHrefClick.AddListener([&](const std::string& name) { clicked.push_back(name); });
    ASSERT_EQ(label.HrefInfos().size(), 2u);
    for (const MultiLanguage::HrefInfo& link : label.HrefInfos()) {
        ASSERT_EQ(link.boxes.size(), 1u) << link.name;
        Tap(OnScreen(label, link.boxes[0].Center()));
    }
    // This point is 30 units left of the first link's box at the same height, so it is on the same
    // line of text but outside the link.
    Tap(OnScreen(label, {label.HrefInfos()[0].boxes[0].x - 30.0f, label.HrefInfos()[0].boxes[0].Center().y}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"privacy", "terms"})) << "a tap beside the links raises nothing";
}

// Both strings give "Open <color=blue>the page</color>", because a link's name is not part of the
// output. The records therefore have to be refreshed even when the output, and with it the mesh,
// stays the same, and they must keep their boxes.
TEST_F(RichText, ALinkRenamedInTheSameWordsReportsItsNewName) {
    MultiLanguageTextPic& label = LoadLabel("Open <a href=terms>the page</a>");
    std::vector<std::string> clicked;
    label.onHrefClick.AddListener([&](const std::string& name) { clicked.push_back(name); });
    TextOf(label).text = "Open <a href=privacy>the page</a>";  // the same output text: no new mesh
    Frame();
    ASSERT_EQ(label.HrefInfos().size(), 1u);
    ASSERT_EQ(label.HrefInfos()[0].boxes.size(), 1u) << "the boxes of the unchanged mesh still hold";
    Tap(OnScreen(label, label.HrefInfos()[0].boxes[0].Center()));
    EXPECT_EQ(clicked, (std::vector<std::string>{"privacy"}));
}

TEST_F(RichText, AWrappedLinkHasOneBoxPerLineAndBothTakeTaps) {
    // 700 units hold "Please read our privacy policy" but not the whole link, so it wraps.
    MultiLanguageTextPic& label =
        LoadLabel("Please read <a href=privacy>our privacy policy and terms</a> today.", "", "[700, 300]");
    std::vector<std::string> clicked;
    label.onHrefClick.AddListener([&](const std::string& name) { clicked.push_back(name); });
    ASSERT_EQ(label.HrefInfos().size(), 1u);
    // A copy, since each tap steps two frames in which the label may rebuild its records.
    const std::vector<Engine::Rect> boxes = label.HrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u) << "one box per line";
    EXPECT_GT(boxes[0].y, boxes[1].y) << "the second box is on the line below";
    for (const Engine::Rect& box : boxes) {
        // Cleared for each box, so that both lines must raise the name by themselves, and exactly
        // once.
        clicked.clear();
        Tap(OnScreen(label, box.Center()));
        EXPECT_EQ(clicked, (std::vector<std::string>{"privacy"}));
    }
}

// The broken string is shown for three frames, replaced for one and shown again for two. The
// single log line thus has to hold across frames and also across a change to another text and
// back.
TEST_F(RichText, BrokenMarkupIsShownAsTypedAndLoggedOncePerString) {
    struct Case {
        std::string name;
        std::string text;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"unclosed link", "Read <a href=privacy>the policy", "a link is not written <a href=NAME>TEXT</a>"},
        {"a link name with a space", "<a href=privacy policy>Read</a>", "a link is not written <a href=NAME>TEXT</a>"},
        {"unknown icon token", "Spend a [gem]", "no icon is called [gem]"},
        {"hand-written placeholder of no icon", "<quad name=[gem] size=40 width=1 />", "no icon is called [gem]"},
    };
    MultiLanguageTextPic& label = LoadLabel("");
    for (const Case& c : cases) {
        // A new guard for each case, so the line count below covers this case alone.
        TestSupport::LogGuard log;
        log.Expect(c.logged);
        TextOf(label).text = c.text;
        Frames(3);
        TextOf(label).text = "Something else";
        Frame();
        TextOf(label).text = c.text;
        Frames(2);
        EXPECT_EQ(log.Lines().size(), 1u) << c.name << ": logged once for this text and string";
        EXPECT_EQ(label.GetOutputText(), c.text) << c.name;
        EXPECT_TRUE(label.HrefInfos().empty()) << c.name;
        // The pool may be empty or still hold an image here; what counts is that none of them is
        // enabled.
        for (const Engine::UiImage* image : label.ImagesPool()) EXPECT_FALSE(image->Enabled()) << c.name << ": no picture for it";
    }
}

TEST_F(RichText, AnUpperCasePresetBreaksTheMarkup) {
    TestSupport::LogGuard log;
    log.Expect("its preset changes the letter case, which breaks markup");
    MultiLanguageTextPic& label = LoadLabel("");
    auto preset = std::make_shared<MultiLanguage::FontStylePreset>();
    preset->Default.CaseFormat = MultiLanguage::CaseFormat::UpperCase;
    preset->Default.Size = 40;
    label.SetFontStylePreset(preset);
    // SetText applies the preset's case before the string is stored, so the markup is already
    // changed when it is parsed. "<A HREF=" is then no link and "${RED}" no colour token, and both
    // stay in the output as plain text.
    label.SetText("Read <a href=privacy>the policy</a> in ${Red}");
    Frames(2);
    EXPECT_EQ(label.GetOutputText(), "READ <A HREF=PRIVACY>THE POLICY</A> IN ${RED}");
    EXPECT_TRUE(label.HrefInfos().empty());
}

TEST_F(RichText, IconsFollowTheButtonsTintsUnderThePointer) {
    MultiLanguageTextPic& label =
        LoadLabel("Buy [coin]", "", "[900, 200]",
                  R"(, {"component": "Button", "colors": {"normalColor": "#FFFFFF", "highlightedColor": "#FFD627"}})");
    Frame();
    ASSERT_EQ(label.ImagesPool().size(), 1u);
    // The label's own origin lies inside its rectangle, so the pointer is over the button there.
    const Engine::Vec2 inside = OnScreen(label, {0, 0});
    Frame([&] { Engine::Input::PointerMove(inside); });
    const Engine::Color highlighted = label.ImagesPool()[0]->color;
    // "#FFD627" has green D6 = 214 and blue 27 = 39. Red is FF in both tints and would not tell
    // them apart, so it is not checked.
    EXPECT_NEAR(highlighted.g, 214.0f / 255.0f, 1e-4f) << "the button's highlighted colour";
    EXPECT_NEAR(highlighted.b, 39.0f / 255.0f, 1e-4f);
    // A pixel near the corner of the 1080x1920 screen, away from the label. The tint must follow
    // within this one frame.
    Frame([&] { Engine::Input::PointerMove({5, 5}); });
    EXPECT_EQ(label.ImagesPool()[0]->color, (Engine::Color{1, 1, 1, 1})) << "back to its normal colour";
}

}  // namespace
}  // namespace LocalizationTest
