// Filling one statistics row from its level group's stored statistics.
#include "selection/StatisticController.h"

#include "localization/MultiLanguageText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/CompletionTimeText.h"
#include "profile/LevelGroup.h"

#include <string>

// Fills one statistics row by copying a level group's current numbers into the widgets the
// template has connected. The values are written once per call and are not followed afterwards, so
// a later change needs another call. Each widget reference is tested separately, so a template
// without one of them still gets the rest filled.
void StatisticController::SetDifficulty(const UITemplate::LevelGroup& difficulty) {
    if (auto* name = _difficultyText.Get()) name->SetTranslateId(difficulty.LevelGroupName);
    if (auto* levels = _levelsText.Get()) {
        // Completed comes before total, so 12 finished levels out of 50 read "12/50".
        levels->text = std::to_string(difficulty.CompletedLevel()) + "/" + std::to_string(difficulty.TotalLevel);
    }
    if (auto* time = _timeText.Get()) time->text = UITemplate::StatisticTimeText(difficulty.AverageCompletedTime());
    if (auto* strip = _difficultyImage.Get()) strip->color = difficulty.MainColor;
}

void StatisticController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StatisticController>([](auto& t) {
        t.Field("_difficultyText", &StatisticController::_difficultyText)
            .Field("_levelsText", &StatisticController::_levelsText)
            .Field("_timeText", &StatisticController::_timeText)
            .Field("_difficultyImage", &StatisticController::_difficultyImage);
    });
}
