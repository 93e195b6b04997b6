// Filling the level's heads-up display from the play state and the pack's level group.
#include "puzzle/LevelHud.h"

#include "localization/ColorsPreset.h"
#include "localization/MultiLanguageText.h"
#include "platform/base/Log.h"
#include "platform/draw/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "puzzle/LevelNavigation.h"

#include <algorithm>

namespace {

// Accepts null, so the result of Part can be passed straight in; an object without an image is
// left as it is.
void Tint(Engine::GameObject* object, Engine::Color color) {
    if (!object) return;
    if (auto* image = object->GetComponent<Engine::UiImage>()) image->color = color;
}

}  // namespace

// The steps do not depend on each other's success: each one looks up its own objects and skips
// those it cannot find.
void LevelHud::Fill() {
    FitCanvas();
    ShowPackAndLevel();
    DockBottomBar();
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        camera->backgroundColor =
            MultiLanguage::ColorsPreset::GetColorByNameShade(MultiLanguage::ColorName::Gray, MultiLanguage::ColorShade::Dark);
    }
}

// Callers must test the result for null; the log line is written here, so they need none of their
// own.
Engine::GameObject* LevelHud::Part(const char* name) const {
    Engine::GameObject* part = GetWorld().Find(name);
    if (!part) Engine::Log::Write(std::string("Level HUD: the level scene has no object named \"") + name + "\"");
    return part;
}

void LevelHud::FitCanvas() const {
    auto* scaler = GetWorld().FindObjectOfType<Engine::CanvasScaler>();
    if (!scaler) {
        Engine::Log::Write("Level HUD: the level scene has no CanvasScaler");
        return;
    }
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    scaler->uiScaleMode = Engine::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = Engine::ScreenMatchMode::Expand;
}

void LevelHud::ShowPackAndLevel() const {
    // Groups count from 0 and packs from 1: pack 3 takes group 2, while packs 1 and 0 both take
    // group 0. The max keeps the index from going negative.
    const UITemplate::LevelGroup& group = UITemplate::GamePresets::Instance().GroupAt(std::max(LevelNavigation::currentPack, 1) - 1);
    if (Engine::GameObject* packText = Part("LevelPackText")) {
        // The group's name is used as a translation id, so the label shows it in the player's
        // language; the level number below is set as plain text.
        if (auto* label = packText->GetComponent<MultiLanguage::MultiLanguageText>()) label->SetTranslateId(group.LevelGroupName);
    }
    if (Engine::GameObject* levelText = Part("LevelText")) {
        if (auto* label = levelText->GetComponent<Engine::Text>()) label->text = std::to_string(LevelNavigation::currentLevel);
    }
    // The numbering runs against the colours: the first image takes the second colour, "Level
    // Image 2" the main one.
    Tint(Part("Level Image"), group.SecondColor);
    Tint(Part("Level Image 2"), group.MainColor);
}

void LevelHud::DockBottomBar() const {
    Engine::GameObject* bar = Part("BottomImage");
    Engine::RectTransform* rect = bar ? bar->GetRectTransform() : nullptr;
    if (!rect) return;
    rect->anchoredPosition = {0.0f, BOTTOM_BAR_Y};
    // The pivot is the middle of the bar's lower edge, so the y of 180 set above is measured to
    // that edge whatever the bar's height. The anchors are not touched here.
    rect->pivot = {0.5f, 0.0f};
}

void LevelHud::Register(Engine::ComponentRegistry& registry) { registry.Register<LevelHud>(); }
