// A leaderboard list entry: its group and its tap.
#include "social/LeaderBoardButtonController.h"

#include "localization/MultiLanguageText.h"
#include "platform/ui/UiImage.h"
#include "social/LeaderBoardManager.h"

namespace UITemplate {

void LeaderBoardButtonController::SetDifficulty(const LevelGroup& difficulty) {
    // The entry keeps its own LevelGroup, because the tap that needs the name comes later, in
    // LoadLeaderBoard.
    _difficulty = difficulty;
    // The group's name serves as translation id here and as the board type passed to Open, so
    // renaming a group affects both. An entry without a text or image still opens its board.
    if (auto* name = _difficultyText.Get()) name->SetTranslateId(difficulty.LevelGroupName);
    if (auto* image = _difficultyImage.Get()) image->color = difficulty.MainColor;
}

void LeaderBoardButtonController::LoadLeaderBoard() { LeaderBoardManager::Open(_difficulty.LevelGroupName); }

void LeaderBoardButtonController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LeaderBoardButtonController>([](auto& t) {
        t.Field("_difficultyText", &LeaderBoardButtonController::_difficultyText)
            .Field("_difficultyImage", &LeaderBoardButtonController::_difficultyImage)
            .Method("LoadLeaderBoard", &LeaderBoardButtonController::LoadLeaderBoard);
    });
}

}  // namespace UITemplate
