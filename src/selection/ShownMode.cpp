// Filling in the play state's mode and pack for a grid opened with none chosen.
#include "selection/ShownMode.h"

#include "puzzle/GameManager.h"

namespace ShownMode {

void ChooseStandardModeWhenNone() {
    const bool chosen = !GameManager::levelMode.empty() && GameManager::currentMode_maxPacks > 0 &&
                        GameManager::currentMode_maxLevels > 0;
    if (chosen) return;
    GameManager::levelMode = GameManager::STANDART_MODE;
    GameManager::currentMode_maxPacks = GameManager::StandartMode_maxPacks;
    GameManager::currentMode_maxLevels = GameManager::StandartMode_maxLevels;
}

void ChooseFirstPackWhenNone() {
    ChooseStandardModeWhenNone();
    if (GameManager::currentPack < 1) GameManager::currentPack = 1;
}

}  // namespace ShownMode
