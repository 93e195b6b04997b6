// The localized label: translation by id, re-translation on a language change (and catching up
// after being inactive), case formats by the current language's rules, and font presets per
// language, all observed on the UI Text it drives.
#include "ManagerFixture.h"

#include "localization/LocalizationComponents.h"
#include "localization/MultiLanguageText.h"

#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace LocalizationTest {
namespace {

using MultiLanguage::CaseFormat;
using MultiLanguage::FontStylePreset;
using MultiLanguage::MultiLanguageManager;
using MultiLanguage::MultiLanguageText;

// Builds labels made of a UI Text and a localized text over four small languages, then changes the
// manager's language, a label's id, its string or its preset and reads the result from the Text.
// No test here steps a frame, so the effects must happen within the call that causes them. Labels
// hear of a language change through the manager's static event, which the base fixture resets
// around each test. This helper makes a preset whose default look differs just in its letter case.
std::shared_ptr<const FontStylePreset> PresetWithCase(CaseFormat format) {
    auto preset = std::make_shared<FontStylePreset>();
    preset->Default.CaseFormat = format;
    return preset;
}

class LocalizedText : public ManagerFixture {
protected:
    // The files are written before DetectLanguage, which leaves the tests starting in English.
    // "Street" holds "ß" and "İ", letters whose case does not follow the plain English rules.
    LocalizedText() {
        WriteLanguageList(R"({"Languages": [10], "LanguageCode": "en", "LanguageString": "en"}, {"Languages": [15], "LanguageCode": "de", "LanguageString": "de"},
                             {"Languages": [30], "LanguageCode": "ru", "LanguageString": "ru"}, {"Languages": [37], "LanguageCode": "tr", "LanguageString": "tr"})");
        WriteLanguageFile("en", R"({"Play": "Play", "Level": "Level", "Street": "Street"})");
        WriteLanguageFile("de", R"({"Play": "Spielen", "Level": "Level", "Street": "Straße"})");
        WriteLanguageFile("ru", R"({"Play": "Играть", "Level": "Уровень", "Street": "Улица"})");
        WriteLanguageFile("tr", R"({"Play": "Oyna", "Level": "Seviye", "Street": "İstiklal"})");
        MultiLanguageManager::DetectLanguage();
    }

    // A UI object with a Text (showing `typed`) and a localized text over it, awake at once.
    MultiLanguageText& MakeLabel(const std::string& id, const std::string& typed = "typed",
                                 std::shared_ptr<const FontStylePreset> preset = nullptr) {
        Engine::GameObject& object = world.CreateObject("Label " + id, nullptr, true);
        object.SetActive(false);  // so both components exist before either wakes
        object.AddComponent<Engine::Text>()->text = typed;
        MultiLanguageText* label = object.AddComponent<MultiLanguageText>();
        // Id and preset are set while the object sleeps, so waking applies both at once. With an
        // empty id there is nothing to look up, and the typed text stays, though still in the
        // preset's case.
        label->SetTranslateId(id);
        label->SetFontStylePreset(std::move(preset));
        object.SetActive(true);
        return *label;
    }
    static Engine::Text& TextOf(MultiLanguageText& label) { return *label.Owner().GetComponent<Engine::Text>(); }

    Engine::World world;
};

TEST_F(LocalizedText, ShowsTheTranslationOfItsId) {
    EXPECT_EQ(MakeLabel("Play").Text(), "Play");
    EXPECT_EQ(MakeLabel("Nowhere", "typed in the scene").Text(), "typed in the scene") << "missing id: kept";
    EXPECT_EQ(MakeLabel("", "Score 12").Text(), "Score 12") << "no id: kept";
}

TEST_F(LocalizedText, ActiveTextsFollowTheLanguage) {
    MultiLanguageText& play = MakeLabel("Play");
    // With no id this label has nothing to translate, so a language change must leave its string
    // alone.
    MultiLanguageText& free = MakeLabel("", "12");
    MultiLanguageManager::SetCurrentLanguage("ru");
    EXPECT_EQ(play.Text(), "Играть");
    EXPECT_EQ(free.Text(), "12");
    MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(play.Text(), "Spielen");
}

TEST_F(LocalizedText, InactiveTextCatchesUpWhenShown) {
    MultiLanguageText& play = MakeLabel("Play");
    play.Owner().SetActive(false);
    MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(play.Text(), "Play") << "an inactive text does not listen";
    // No event is raised here: waking itself has to bring the text up to the current language.
    play.Owner().SetActive(true);
    EXPECT_EQ(play.Text(), "Spielen");
}

TEST_F(LocalizedText, DestroyedTextStopsListening) {
    // Counted before the label exists, so the test does not depend on how many other handlers
    // there are.
    const size_t listenersBefore = MultiLanguageManager::OnLanguageChange.HandlerCount();
    MultiLanguageText& play = MakeLabel("Play");
    // Sleeping and waking would leave two subscriptions if going to sleep did not remove the
    // first.
    play.Owner().SetActive(false);
    play.Owner().SetActive(true);
    EXPECT_EQ(MultiLanguageManager::OnLanguageChange.HandlerCount(), listenersBefore + 1) << "one subscription";
    world.DestroyImmediate(play.Owner());
    EXPECT_EQ(MultiLanguageManager::OnLanguageChange.HandlerCount(), listenersBefore);
    // Raises the event once more: a handler left behind would now run on a destroyed label.
    MultiLanguageManager::SetCurrentLanguage("de");
}

TEST_F(LocalizedText, SettingTheSameIdDoesNotTranslateAgain) {
    MultiLanguageText& play = MakeLabel("Play");
    // A string that no language file contains, so a repeated lookup would show by putting "Play"
    // back.
    TextOf(play).text = "changed by hand";
    play.SetTranslateId("Play");
    EXPECT_EQ(play.Text(), "changed by hand");
    play.SetTranslateId("Level");
    EXPECT_EQ(play.Text(), "Level");
}

// Clearing "Hi" changes the text but raises nothing, the first "Hello" raises the event, and the
// second equals the stored string and is ignored, which makes one. The handler is added after
// creation, so the label's setup is not counted.
TEST_F(LocalizedText, EmptyTextClearsWithoutAnnouncing) {
    MultiLanguageText& label = MakeLabel("", "Hi");
    int changes = 0;
    label.OnTextChanged.Subscribe([&] { ++changes; });

    label.SetText("");
    EXPECT_EQ(label.Text(), "");
    label.SetText("Hello");
    label.SetText("Hello");
    EXPECT_EQ(label.Text(), "Hello");
    EXPECT_EQ(changes, 1) << "only the non-empty, changed text is announced";
}

TEST_F(LocalizedText, CaseFormatsFollowTheCurrentLanguage) {
    struct Case {
        std::string name;
        std::string language;
        CaseFormat format;
        std::string text;
        std::string expected;
    };
    // Case mapping depends on the language and may change the length: "Straße" has 6 letters and
    // "STRASSE" 7. Turkish pairs "i" with "İ" and "ı" with "I", so "KIŞ" becomes "kış" in Turkish
    // but "kiş" in German.
    const std::vector<Case> cases = {
        {"German sharp s", "de", CaseFormat::UpperCase, "Straße", "STRASSE"},
        {"Turkish dotted i", "tr", CaseFormat::UpperCase, "istanbul", "İSTANBUL"},
        {"the same word in English", "en", CaseFormat::UpperCase, "istanbul", "ISTANBUL"},
        {"Turkish dotless i", "tr", CaseFormat::LowerCare, "KIŞ IŞIĞI", "kış ışığı"},
        {"the same word in German", "de", CaseFormat::LowerCare, "KIŞ", "kiş"},
        {"Russian upper", "ru", CaseFormat::UpperCase, "Уровень пройден", "УРОВЕНЬ ПРОЙДЕН"},
        {"Russian lower", "ru", CaseFormat::LowerCare, "ПАУЗА", "пауза"},
        {"normal keeps the text", "de", CaseFormat::Normal, "Straße", "Straße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is set before the text, because the case rules are applied as SetText
        // stores it. Labels of earlier cases stay in the world, but without an id they have
        // nothing to translate.
        MultiLanguageManager::SetCurrentLanguage(c.language);
        MultiLanguageText& label = MakeLabel("", "", PresetWithCase(c.format));
        label.SetText(c.text);
        EXPECT_EQ(label.Text(), c.expected);
    }
}

TEST_F(LocalizedText, TranslationsTakeThePresetCase) {
    MultiLanguageText& level = MakeLabel("Level", "typed", PresetWithCase(CaseFormat::UpperCase));
    EXPECT_EQ(level.Text(), "LEVEL");
    // The label has to take the new translation and the new language's rules together: "Seviye" in
    // upper case by English rules would have a dotless "I".
    MultiLanguageManager::SetCurrentLanguage("tr");
    EXPECT_EQ(level.Text(), "SEVİYE");
    level.SetTranslateId("Street");
    EXPECT_EQ(level.Text(), "İSTİKLAL");
}

// The new string is compared as passed in, before its case is changed, with the stored one. Under
// an upper-case preset, text with small letters therefore counts as a change each time it is
// assigned.
TEST_F(LocalizedText, UpperCaseTextAssignedAgainIsStoredAgain) {
    MultiLanguageText& label = MakeLabel("", "", PresetWithCase(CaseFormat::UpperCase));
    int changes = 0;
    label.OnTextChanged.Subscribe([&] { ++changes; });
    label.SetText("Play");
    label.SetText("Play");
    EXPECT_EQ(label.Text(), "PLAY");
    EXPECT_EQ(changes, 2) << "'Play' differs from the stored 'PLAY'";
}

TEST_F(LocalizedText, LeavingAnUpperCaseLanguage) {
    auto preset = std::make_shared<FontStylePreset>();
    // The alternative is in force just while its language is current. In English the default look
    // applies, whose case format is normal.
    preset->Alternatives.push_back({});
    preset->Alternatives[0].Language = "de";
    preset->Alternatives[0].CaseFormat = CaseFormat::UpperCase;
    MultiLanguageManager::SetCurrentLanguage("de");
    MultiLanguageText& play = MakeLabel("Play", "typed", preset);
    MultiLanguageText& score = MakeLabel("", "Score", preset);
    ASSERT_EQ(play.Text(), "SPIELEN");
    ASSERT_EQ(score.Text(), "SCORE") << "creation applies the case to the typed text";

    MultiLanguageManager::SetCurrentLanguage("en");

    EXPECT_EQ(play.Text(), "Play") << "the new translation in its own case";
    // The Text holds the string after its case was changed, and the small letters of "Score"
    // cannot be recovered from "SCORE". A label with an id has its translation to go back to.
    EXPECT_EQ(score.Text(), "SCORE") << "a text without an id keeps its string until it is assigned";
    EXPECT_EQ(play.CaseFormat(), CaseFormat::Normal);
}

// The alternative's font style was not set, so Russian shows the normal style and not the default
// look's bold: the looks are not merged field by field. German has no alternative and returns to
// the default look, font included.
TEST_F(LocalizedText, PresetAlternativeForTheCurrentLanguage) {
    auto preset = std::make_shared<FontStylePreset>();
    preset->Default.Size = 60;
    preset->Default.FontStyle = Engine::FontStyle::Bold;
    preset->Alternatives.push_back({});
    preset->Alternatives[0].Language = "ru";
    preset->Alternatives[0].Size = 52;
    preset->Alternatives[0].LineSpacing = 1.2f;
    preset->Alternatives[0].Font = "DejaVuSansCondensed";

    MultiLanguageText& play = MakeLabel("Play", "typed", preset);
    EXPECT_EQ(TextOf(play).fontSize, 60);
    EXPECT_EQ(TextOf(play).fontStyle, Engine::FontStyle::Bold);

    MultiLanguageManager::SetCurrentLanguage("ru");
    EXPECT_EQ(TextOf(play).fontSize, 52);
    EXPECT_EQ(TextOf(play).font, "DejaVuSansCondensed");
    EXPECT_FLOAT_EQ(TextOf(play).lineSpacing, 1.2f);
    EXPECT_EQ(TextOf(play).fontStyle, Engine::FontStyle::Normal) << "the alternative is a whole look of its own";

    MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(TextOf(play).fontSize, 60);
    EXPECT_EQ(TextOf(play).font, "DejaVuSans");
}

TEST_F(LocalizedText, FontKeptWhenItNeedNotChange) {
    auto preset = std::make_shared<FontStylePreset>();
    preset->Alternatives.push_back({});
    preset->Alternatives[0].Language = "ru";
    preset->Alternatives[0].Size = 52;
    MultiLanguageText& label = MakeLabel("Play", "typed", preset);
    // The flag stops the label from restyling itself on a language change, while the explicit call
    // on the next line still applies the Russian look with English current. If the flag were left
    // on, the switch to German would bring back the default look.
    label.NeedToChangeFont = false;
    label.SetFontCharacteristics("ru", true);  // as the language screen shows a language's own name
    ASSERT_EQ(TextOf(label).fontSize, 52);

    MultiLanguageManager::SetCurrentLanguage("de");

    EXPECT_EQ(TextOf(label).fontSize, 52) << "the font stays";
    EXPECT_EQ(label.Text(), "Spielen") << "the text is still translated";
}

TEST_F(LocalizedText, WithoutAUiTextItLogsOnceAndCarriesOn) {
    Engine::GameObject& object = world.CreateObject("Bare", nullptr, true);
    TestSupport::LogGuard log;
    // Expected before the component is added, because the object is already active and the
    // component wakes inside AddComponent. Setting the id and changing the language then meet the
    // missing Text again without a second log line.
    log.Expect("MultiLanguageText on \"Bare\" has no Text to drive");
    MultiLanguageText* label = object.AddComponent<MultiLanguageText>();
    label->SetTranslateId("Play");
    MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(LocalizedText, SceneFilesSetIdPresetAndFontSwitch) {
    // The scene names this preset as "FontStylePresets/Caps", without the resources folder and the
    // extension.
    content.Write("resources/FontStylePresets/Caps.json",
                  R"({"format": 1, "Default": {"Font": "DejaVuSans", "Size": 48, "CaseFormat": "UpperCase"}})");
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    Engine::Text::Register(registry);
    RegisterLocalizationComponents(registry);
    // The localized text is listed before the Text it drives, so it must not look for the Text
    // until the object's components have all been created.
    const Engine::Json scene = Engine::Json::parse(R"({"format": 1, "objects": [
        {"name": "Title", "rectTransform": {}, "components": [
            {"component": "MultiLanguageText", "TranslateId": "Play", "FontStylePreset": "FontStylePresets/Caps",
             "NeedToChangeFont": false},
            {"component": "Text", "text": "typed"}]}]})");

    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));

    MultiLanguageText* label = world.Find("Title")->GetComponent<MultiLanguageText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "PLAY");
    // The preset's size is applied on loading although NeedToChangeFont is false; the flag does
    // not hold back the first look.
    EXPECT_EQ(TextOf(*label).fontSize, 48);
    EXPECT_FALSE(label->NeedToChangeFont);
    EXPECT_EQ(label->FontStylePresetName(), "FontStylePresets/Caps");
}

}  // namespace
}  // namespace LocalizationTest
