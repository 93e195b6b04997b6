// The shipped message box in the real home screen: which message shows in which style, what it
// shows again when it becomes active, a button bound to Show with a number and tapped for real,
// and the message following a language change at once.
#include "localization/FontStylePreset.h"
#include "localization/GameMessages.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageTextPic.h"

#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using MultiLanguage::GameMessages;

// Places the message box overlay on the canvas of the home scene and drives it through Show. The
// number given to Show settles the current index, the index settles the text id and the style
// preset, and the label turns the id into the string that is displayed. The tests run a frame
// after most changes and then compare all of these. The pointers are set in SetUp and refer to
// objects of the game's world, so they hold only as long as those objects exist.
class MessageBox : public ::testing::Test {
protected:
    // Loads the home scene directly, without the start-up scene. A failed ASSERT here is fatal,
    // and GoogleTest then skips the test body, so the tests can use the pointers without checking
    // them again.
    void SetUp() override {
        ASSERT_TRUE(game.Load("HomeScene"));
        game.Frames(2);
        canvas = game.World().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        box = Engine::SceneLoader::InstantiateResource(game.World(), "Overlays/MessageBox", canvas);
        ASSERT_NE(box, nullptr);
        game.Frames(1);
        messages = box->GetComponent<GameMessages>();
        text = box->FindChild("Box/Text")->GetComponent<MultiLanguage::MultiLanguageTextPic>();
        ASSERT_NE(messages, nullptr);
        ASSERT_NE(text, nullptr);
    }
    // Reads the string held by the Text component beside the label, which is the displayed result
    // and not the id or the table entry.
    std::string Shown() const { return text->Owner().GetComponent<Engine::Text>()->text; }
    std::string StyleName() const { return text->FontStylePresetName(); }

    // Declared first and therefore destroyed last, after the log guard. The raw pointers below
    // refer to objects in its world and do not own them.
    TestSupport::GameHarness game;
    TestSupport::LogGuard log;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* box = nullptr;
    GameMessages* messages = nullptr;
    MultiLanguage::MultiLanguageTextPic* text = nullptr;
};

TEST_F(MessageBox, EachMessageInItsStyle) {
    struct Case {
        // The number passed to Show. It equals the index except for -1, which stands for the big
        // message and ends up as index 2.
        int shown;
        int index;
        std::string id;
        std::string style;
        std::string english;
    };
    const std::vector<Case> cases = {
        {-1, 2, "Message 2", "FontStylePresets/Title", "Lay the track from start to goal!"},
        {0, 0, "Message 0", "FontStylePresets/Body", "Slide a tile into a free cell next to it to move it."},
        {2, 2, "Message 2", "FontStylePresets/Title", "Lay the track from start to goal!"},
        {4, 4, "Message 4", "FontStylePresets/Body", "Stuck? A hint [hint] shows you part of the track."},
    };
    // All cases use the same box. The styles run Title, Body, Title, Body, so from the second case
    // on, a style left over from the step before is noticed.
    for (const Case& c : cases) {
        messages->Show(c.shown);
        game.Frames(1);
        EXPECT_EQ(messages->_currentIndex, c.index) << "Show(" << c.shown << ")";
        EXPECT_EQ(text->TranslateId(), c.id) << "Show(" << c.shown << ")";
        EXPECT_EQ(StyleName(), c.style) << "Show(" << c.shown << ")";
        EXPECT_EQ(Shown(), c.english) << "Show(" << c.shown << ")";
        EXPECT_TRUE(box->FindChild("Box")->ActiveInHierarchy());
        const std::vector<Engine::UiImage*> icons = text->ImagesPool();
        // Only message 4 contains a [hint] marker, so it needs one icon and the other messages
        // need none. The marker itself stays in the string compared above.
        ASSERT_EQ(icons.size(), c.index == 4 ? 1u : 0u) << "Show(" << c.shown << "): one icon, for the hint";
        if (!icons.empty()) {
            EXPECT_EQ(icons[0]->sprite.path, "art/icon_hint.svg");
        }
    }
}

TEST_F(MessageBox, ABoxShowsTheBigMessageUntilToldAndThenKeepsItsNumber) {
    EXPECT_EQ(GameMessages::Instance, messages);
    EXPECT_EQ(text->TranslateId(), "Message 2") << "shown when it became active, without a number";
    // Any number other than 2 will do, since 2 is what the box shows by itself. Message 3 after
    // switching off and on can only come from the remembered number.
    messages->Show(3);
    box->SetActive(false);
    game.Frames(1);
    box->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(text->TranslateId(), "Message 3");
    EXPECT_EQ(StyleName(), "FontStylePresets/Body");
}

TEST_F(MessageBox, AButtonBoundToShowWithANumberShowsThatMessage) {
    // A screen of its own with a message box and a button whose listener calls Show(1).
    const Engine::Json scene = Engine::Json::parse(R"({"format": 1, "objects": [
        {"name": "EventSystem", "components": [{"component": "EventSystem"}]},
        {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [
          {"name": "Messages", "rectTransform": {"sizeDelta": [900, 300]},
           "components": [{"component": "GameMessages", "_messages": "Canvas/Messages/Card",
                           "_text": "Canvas/Messages/Card/Text", "_defaultStylePreset": "FontStylePresets/Body",
                           "_bigStylePreset": "FontStylePresets/Title"}],
           "children": [{"name": "Card", "active": false, "rectTransform": {"sizeDelta": [900, 300]}, "children": [
             {"name": "Text", "rectTransform": {"sizeDelta": [800, 200]},
              "components": [{"component": "Text"}, {"component": "MultiLanguageTextPic"}]}]}]},
          {"name": "ShowTip", "rectTransform": {"anchoredPosition": [0, -500], "sizeDelta": [400, 160]},
           "components": [{"component": "Image"},
                          {"component": "Button", "onClick": [{"target": "Canvas/Messages", "method": "Show", "argument": 1}]}]}]}]})");
    // Destroys the home scene together with the box made in SetUp. From here on the fixture's
    // canvas, box, messages and text must not be used, and everything is looked up again in the
    // new scene.
    game.World().DestroySceneObjects();
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(game.World(), scene, "scenes/messages.json"));
    game.Frames(1);
    // Read after the new scene has loaded, so that it refers to the component on "Messages" and
    // not to the destroyed one.
    GameMessages* shown = GameMessages::Instance;
    ASSERT_NE(shown, nullptr);
    // The button is centred 500 units below the message area. With heights of 160 and 300 it spans
    // -580 to -420 against -150 to 150, so the two do not overlap and the tap meets the button.
    ASSERT_TRUE(game.Tap(*game.World().Find("ShowTip")));
    EXPECT_EQ(shown->_currentIndex, 1);
    // The card is inactive in the scene text, so finding it active in the world is taken as the
    // sign that Show switched it on.
    Engine::GameObject* card = game.World().Find("Card");
    ASSERT_NE(card, nullptr) << "the box is shown";
    EXPECT_EQ(card->FindChild("Text")->GetComponent<Engine::Text>()->text,
              "Tap a tile with round arrows to give it a quarter turn.");
}

TEST_F(MessageBox, FollowsTheLanguageAtOnce) {
    messages->Show(0);
    game.Frames(1);
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    // No frame runs between the language change and this check, so the label has to be updated by
    // the change itself and not by a later frame. The expected text comes from the table, which
    // leaves the German wording free to change.
    EXPECT_EQ(Shown(), MultiLanguage::MultiLanguageManager::GetTranslateString("Message 0"));
    // Needed beside the check above, which would also pass if both the table and the label had
    // stayed English.
    EXPECT_NE(Shown(), "Slide a tile into a free cell next to it to move it.");
}

}  // namespace
