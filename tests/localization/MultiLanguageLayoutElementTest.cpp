// A caption sized to its localized text inside a row: the row follows a longer or shorter
// translation and a bigger preset font, and a cleared text keeps the box it had.
#include "ManagerFixture.h"

#include "localization/MultiLanguageLayoutElement.h"
#include "localization/MultiLanguageText.h"

#include "platform/core/RectTransform.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace LocalizationTest {
namespace {

using MultiLanguage::MultiLanguageManager;
using MultiLanguage::MultiLanguageText;

// Puts a caption and a fixed-width icon in a small UI world and reads back their laid-out boxes.
// Each test changes the label by language, id, preset, text or activity, then calls Frame before
// it reads a width. Expected widths come from the Text's own preferred size or from an earlier
// frame, so no glyph metric is written down here, and the icon's left edge shows that the row
// moved the neighbour too.
constexpr float ICON_WIDTH = 100.0f;
constexpr float SPACING = 20.0f;

class TextSizedBox : public ManagerFixture {
protected:
    // The files are written before BuildRow wakes the label, because waking looks up "Play" in the
    // current language and the frames then measure it in the copied font.
    TextSizedBox() {
        CopyShippedFont();
        WriteLanguageList(R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"},
                             {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"})");
        WriteLanguageFile("en", R"({"Play": "Play", "Done": "Done"})");
        WriteLanguageFile("de", R"({"Play": "Jetzt spielen", "Done": "Fertig"})");
        MultiLanguageManager::DetectLanguage();
        BuildRow();
    }

    // Canvas > Row (horizontal group, children at their preferred widths) > Caption, Icon.
    void BuildRow() {
        Engine::GameObject& canvas = world.CreateObject("Canvas", nullptr, true);
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& row = world.CreateObject("Row", &canvas, true);
        row.GetRectTransform()->sizeDelta = {1000, 100};
        auto* group = row.AddComponent<Engine::HorizontalLayoutGroup>();
        group->spacing = SPACING;
        group->childForceExpandWidth = false;

        Engine::GameObject& caption = world.CreateObject("Caption", &row, true);
        caption.SetActive(false);  // every component exists before any wakes, as in a scene file
        caption.AddComponent<Engine::Text>()->fontSize = 40;
        label = caption.AddComponent<MultiLanguageText>();
        label->SetTranslateId("Play");
        caption.AddComponent<MultiLanguage::MultiLanguageLayoutElement>();
        caption.SetActive(true);

        Engine::GameObject& icon = world.CreateObject("Icon", &row, true);
        icon.AddComponent<Engine::LayoutElement>()->preferredWidth = ICON_WIDTH;
        _canvas = canvas.GetComponent<Engine::Canvas>();
    }

    // Every shipped face, since a preset may ask for the bold or oblique one.
    void CopyShippedFont() {
        // ASSERT_NE needs a function returning void and leaves just this helper, so after a
        // failure here the constructor still writes the languages and builds the row.
        const char* shipped = std::getenv("PATHWELL_CONTENT");
        ASSERT_NE(shipped, nullptr) << "the tests run with PATHWELL_CONTENT set";
        for (const auto& face : std::filesystem::directory_iterator(std::filesystem::path(shipped) / "fonts")) {
            std::ifstream in(face.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            content.Write("fonts/" + face.path().filename().string(), bytes.str());
        }
    }

    // Layout runs after the step, so a change made before this call shows in the widths read after
    // it.
    void Frame() {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
        Engine::UiLayout::LayOutCanvas(*_canvas, {1000, 1000});
    }
    float CaptionWidth() { return label->Owner().GetRectTransform()->LaidOutRect().width; }
    // Where the icon starts, from the row's left edge: it sits right after the caption.
    float IconLeft() {
        const Engine::RectTransform& icon = *world.Find("Icon")->GetRectTransform();
        // Positions count from the middle of the 1000-unit row, hence the 500. With an 80-unit
        // caption the icon's centre is at 80 + 20 + 50 - 500 = -350, and -350 - 50 + 500 gives its
        // left edge, 100.
        return icon.LocalPosition().x - icon.LaidOutRect().width * 0.5f + 500.0f;
    }
    float MeasuredWidth() { return label->Owner().GetComponent<Engine::Text>()->PreferredSize().x; }

    Engine::World world;
    MultiLanguageText* label = nullptr;

private:
    Engine::Canvas* _canvas = nullptr;
};

TEST_F(TextSizedBox, TheBoxFollowsATranslation) {
    Frame();
    const float english = CaptionWidth();
    EXPECT_GT(english, 0.0f);
    EXPECT_NEAR(english, MeasuredWidth(), 0.01f);
    EXPECT_NEAR(IconLeft(), english + SPACING, 0.01f);

    MultiLanguageManager::SetCurrentLanguage("de");
    Frame();
    EXPECT_GT(CaptionWidth(), english * 1.5f) << "\"Jetzt spielen\" is much longer than \"Play\"";
    EXPECT_NEAR(CaptionWidth(), MeasuredWidth(), 0.01f);
    EXPECT_NEAR(IconLeft(), CaptionWidth() + SPACING, 0.01f);

    label->SetTranslateId("Done");
    Frame();
    EXPECT_NEAR(CaptionWidth(), MeasuredWidth(), 0.01f) << "a new id is a new text";
}

TEST_F(TextSizedBox, ABiggerPresetFontWidensTheBoxWithoutANewText) {
    Frame();
    const float before = CaptionWidth();
    auto preset = std::make_shared<MultiLanguage::FontStylePreset>();
    // The size goes from 40 to 80 while the string stays "Play", so the width should about double;
    // 1.8 leaves room for rounding.
    preset->Default.Size = 80;
    label->SetFontStylePreset(preset);
    Frame();
    EXPECT_NEAR(CaptionWidth(), MeasuredWidth(), 0.01f);
    EXPECT_GT(CaptionWidth(), before * 1.8f);
}

TEST_F(TextSizedBox, AClearedTextKeepsTheBoxOfTheLastTextShown) {
    Frame();
    const float shown = CaptionWidth();
    // The check below uses the earlier width and not MeasuredWidth, since the Text itself is now
    // empty.
    label->SetText("");
    Frame();
    EXPECT_NEAR(CaptionWidth(), shown, 0.01f);
}

TEST_F(TextSizedBox, ATextChangedWhileHiddenIsMeasuredWhenShown) {
    Frame();
    const float english = CaptionWidth();
    // A hidden label misses the language event, so the German text arrives when it wakes, and the
    // frame after that has to measure it.
    label->Owner().SetActive(false);
    MultiLanguageManager::SetCurrentLanguage("de");
    Frame();
    label->Owner().SetActive(true);
    Frame();
    EXPECT_GT(CaptionWidth(), english * 1.5f);
    EXPECT_NEAR(CaptionWidth(), MeasuredWidth(), 0.01f);
}

}  // namespace
}  // namespace LocalizationTest
