// Building and clearing the level grid of the current level group.
#include "selection/LevelsManager.h"

#include "localization/MultiLanguageText.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/LevelGroup.h"
#include "profile/Scores.h"
#include "selection/LevelController.h"
#include "selection/ListEntries.h"

#include <string>

// Builds the current group's grid each time the component is enabled and empties it when disabled.
// The group and its completed count are read once at the start and used for the header and each
// button. The header comes before the container check, so it is filled even when no buttons can be
// made. Clicks go through the button's listener to LevelController::LoadLevel.
void LevelsManager::OnEnable() {
    const UITemplate::LevelGroup& group = UITemplate::Scores::Instance().CurrentLevelGroup();
    const int completed = group.CompletedLevel();
    if (auto* name = _currentDifficultyText.Get()) name->SetTranslateId(group.LevelGroupName);
    if (auto* count = _completedLevelsText.Get()) count->text = std::to_string(completed) + "/" + std::to_string(group.TotalLevel);
    if (auto* header = _levelsImage.Get()) header->color = group.MainColor;

    Engine::GameObject* container = _levels.Get();
    if (!container) {
        Engine::Log::Write("LevelsManager on \"" + Owner().Name() + "\": no _levels container; no levels shown");
        return;
    }
    for (int number = 1; number <= group.TotalLevel; ++number) {
        auto* button = ListEntries::Add<LevelController>(GetWorld(), _levelPrefab, *container, "LevelsManager");
        // The remaining buttons would use the same template, so the first failure ends the loop.
        if (!button) return;
        button->Owner().SetName("Level" + std::to_string(number));
        // With 3 levels completed, numbers 1 to 4 are available and 5 is locked; with none
        // completed, only level 1 is.
        button->SetLevelInfo(number, completed + 1 >= number, group);
        if (auto* click = button->GetComponent<Engine::Button>()) {
            Engine::Ref<LevelController> chosen(button);
            // Holds a Ref instead of a raw pointer, so the listener can check that the controller
            // still exists.
            click->onClick.AddListener([chosen] {
                if (LevelController* target = chosen.Get()) target->LoadLevel();
            });
        }
    }
}

void LevelsManager::OnDisable() {
    // Clear removes each child, so the container must hold nothing but level buttons.
    if (Engine::GameObject* container = _levels.Get()) ListEntries::Clear(GetWorld(), *container);
}

void LevelsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelsManager>([](auto& t) {
        t.Field("_levelPrefab", &LevelsManager::_levelPrefab)
            .Field("_levels", &LevelsManager::_levels)
            .Field("_currentDifficultyText", &LevelsManager::_currentDifficultyText)
            .Field("_completedLevelsText", &LevelsManager::_completedLevelsText)
            .Field("_levelsImage", &LevelsManager::_levelsImage);
    });
}
