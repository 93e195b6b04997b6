// What the screens add to a level scene: the heads-up display filled from the play state and
// the pack's level group, and the praise label. The back key's pause is the overlays' (see
// tests/puzzle/LevelOverlaysTest.cpp).
#include "screens/ScreenFixture.h"

#include "levels/LevelName.h"
#include "localization/ColorsPreset.h"
#include "localization/MultiLanguageText.h"
#include "platform/draw/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "puzzle/Compliment.h"
#include "puzzle/LevelNavigation.h"

#include <set>

namespace {

// Runs level scenes inside the real game and reads components off named objects to check them.
// OpenLevel writes the shared LevelNavigation values before it loads the scene, since the display
// is filled from them. One test compares the display with the matching group record in
// GamePresets, then checks the bar, canvas scaler and camera; the other builds its own praise
// label and needs no level.
class LevelScene : public ScreenFixture {
protected:
    // Opens a level scene as the level grid would: the play state first, then the scene.
    void OpenLevel(const char* mode, int pack, int level) {
        LevelNavigation::levelMode = mode;
        LevelNavigation::currentPack = pack;
        LevelNavigation::currentLevel = level;
        // Pack 0 is raised to 1 for the scene name only: {"LP", 0, 1} loads the name of pack 1,
        // level 1, while currentPack stays 0.
        ASSERT_TRUE(game.Load(Levels::FormatLevelName({mode, std::max(pack, 1), level})));
        game.Frames(1);
    }
    // The named object must be active and carry a UiImage, because neither lookup is checked for
    // null.
    Engine::Color ImageColor(const char* name) { return Find(name)->GetComponent<Engine::UiImage>()->color; }
};

struct HudCase {
    const char* name;
    const char* mode;
    int pack;
    int level;
    int group;  // index of the level group whose name and colours show
    const char* levelText;
};

TEST_F(LevelScene, TheHeadsUpDisplayShowsThePacksNameColoursAndTheLevelNumber) {
    // Packs count from 1 and groups from 0, so pack 3 expects group 2; packs 0 and 1 both expect
    // group 0.
    const HudCase cases[] = {
        {"pack 0 shows the first pack's record", "LP", 0, 1, 0, "1"},
        {"standard pack 3", "LP", 3, 7, 2, "7"},
        {"rotation pack 1 shares the first record", "RP", 1, 20, 0, "20"},
    };
    for (const HudCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLevel(c.mode, c.pack, c.level);
        const UITemplate::LevelGroup& group = UITemplate::GamePresets::Instance().Difficulties[static_cast<size_t>(c.group)];
        // Comparing the translation id rather than the visible text keeps this check independent
        // of the current language.
        EXPECT_EQ(Find("LevelPackText")->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(), group.LevelGroupName);
        EXPECT_EQ(Find("LevelText")->GetComponent<Engine::Text>()->text, c.levelText);
        EXPECT_EQ(ImageColor("Level Image"), group.SecondColor);
        EXPECT_EQ(ImageColor("Level Image 2"), group.MainColor);
    }
    // From here on the checks see only the scene of the last case, rotation pack 1, level 20.
    const Engine::RectTransform* bar = Find("BottomImage")->GetRectTransform();
    EXPECT_EQ(bar->anchoredPosition, (Engine::Vec2{0, 180}));
    EXPECT_EQ(bar->pivot, (Engine::Vec2{0.5f, 0}));
    const auto* scaler = game.World().FindObjectOfType<Engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution, (Engine::Vec2{1080, 1920}));
    EXPECT_EQ(scaler->screenMatchMode, Engine::ScreenMatchMode::Expand) << "the whole reference layout fits";
    EXPECT_EQ(Engine::Camera::Main()->backgroundColor,
              MultiLanguage::ColorsPreset::GetColorByNameShade(MultiLanguage::ColorName::Gray, MultiLanguage::ColorShade::Dark));
}

TEST_F(LevelScene, ThePraiseLabelHidesWhenActivatedAndShowsAnyOfItsFourIds) {
    Engine::GameObject& label = game.World().CreateObject("Praise", nullptr, true);
    label.AddComponent<Engine::Text>();
    auto* praise = label.AddComponent<MultiLanguage::MultiLanguageText>();
    Engine::GameObject& holder = game.World().CreateObject("Compliment");
    // Kept inactive so that _text is set before activation, which is expected to hide the label
    // and publish Instance.
    holder.SetActive(false);
    auto* compliment = holder.AddComponent<Compliment>();
    compliment->_text = praise;
    holder.SetActive(true);
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_EQ(Compliment::Instance, compliment);
    compliment->Show(Compliment::Type::Good);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(praise->TranslateId(), "Good");
    std::set<std::string> shown;
    // If the four ids are equally likely, 200 draws miss a given one with a chance of 0.75^200,
    // about 1e-25.
    for (int i = 0; i < 200; ++i) {
        compliment->ShowRandom();
        shown.insert(praise->TranslateId());
    }
    // Set equality fails on a missing id as well as on an unexpected one.
    EXPECT_EQ(shown, (std::set<std::string>{"None", "Amazing", "Good", "Welldone"}));
}

}  // namespace
