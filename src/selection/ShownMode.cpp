// Filling in the play state's mode and pack for a grid opened with none chosen.
#include "selection/ShownMode.h"

#include "puzzle/LevelNavigation.h"

namespace ShownMode {

void ChooseStandardModeWhenNone() {
    const bool chosen = !LevelNavigation::levelMode.empty() && LevelNavigation::currentMode_maxPacks > 0 &&
                        LevelNavigation::currentMode_maxLevels > 0;
    if (chosen) return;
    LevelNavigation::levelMode = LevelNavigation::STANDART_MODE;
    LevelNavigation::currentMode_maxPacks = LevelNavigation::StandartMode_maxPacks;
    LevelNavigation::currentMode_maxLevels = LevelNavigation::StandartMode_maxLevels;
}

void ChooseFirstPackWhenNone() {
    ChooseStandardModeWhenNone();
    if (LevelNavigation::currentPack < 1) LevelNavigation::currentPack = 1;
}

}  // namespace ShownMode
