// Filling and choosing one level-group entry.
#include "selection/PackageController.h"

#include "localization/MultiLanguageText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

#include <string>

// Presents one preset level group and makes it the current group when chosen. SetDifficulty keeps
// the index that LoadLevel later stores in Scores, so it has to run before the entry is clicked;
// otherwise group 0 is chosen. Each text or image reference may be empty, and its part is then
// skipped.
void PackageController::SetDifficulty(int index) {
    _index = index;
    const UITemplate::LevelGroup& group = UITemplate::GamePresets::Instance().GroupAt(index);
    if (auto* name = _difficultyText.Get()) name->SetTranslateId(group.LevelGroupName);
    if (auto* levels = _levelsText.Get()) {
        levels->text = std::to_string(group.CompletedLevel()) + "/" + std::to_string(group.TotalLevel);
    }
    if (auto* face = _difficultyImage.Get()) face->color = group.MainColor;
    // A group without a picture path leaves the image as the template has it, active or not.
    if (auto* emoji = _emojiImage.Get(); emoji && !group.Emoji.path.empty()) {
        emoji->Owner().SetActive(true);
        emoji->sprite = group.Emoji;
    }
}

void PackageController::LoadLevel() {
    // LevelsManager reads the current group while being enabled, so the choice is stored before
    // the state changes.
    UITemplate::Scores::Instance().CurrentLevelGroupIndex = _index;
    UITemplate::GameManager::SetGameState(UITemplate::GameState::Levels);
}

void PackageController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PackageController>([](auto& t) {
        t.Field("_difficultyText", &PackageController::_difficultyText)
            .Field("_levelsText", &PackageController::_levelsText)
            .Field("_difficultyImage", &PackageController::_difficultyImage)
            .Field("_emojiImage", &PackageController::_emojiImage)
            .Method("LoadLevel", &PackageController::LoadLevel);
    });
}
