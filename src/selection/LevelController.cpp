// Filling and choosing one level button of a group's grid.
#include "selection/LevelController.h"

#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/LevelGroup.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

#include <string>

namespace {

// Shows one level number on a button and acts on its click. SetLevelInfo stores the number and
// availability that LoadLevel reads later, so a click does nothing until a level has been set as
// available. White serves both looks: the face of an available button and the number on a locked
// one.
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void LevelController::SetLevelInfo(int number, bool available, const UITemplate::LevelGroup& difficulty) {
    _number = number;
    _available = available;
    Engine::Text* label = _levelText.Get();
    Engine::UiImage* face = _levelImage.Get();
    if (label) label->text = std::to_string(number);
    if (face) face->color = available ? WHITE : difficulty.SecondColor;
    if (label) label->color = available ? difficulty.MainColor : WHITE;
}

void LevelController::LoadLevel() {
    if (!_available) return;
    // Stored before the state changes, so code that reacts to GamePlay already sees the chosen
    // level.
    UITemplate::Scores::Instance().CurrentLevelIndex = _number;
    UITemplate::GameManager::SetGameState(UITemplate::GameState::GamePlay);
}

void LevelController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelController>([](auto& t) {
        t.Field("_levelText", &LevelController::_levelText)
            .Field("_levelImage", &LevelController::_levelImage)
            .Method("LoadLevel", &LevelController::LoadLevel);
    });
}
