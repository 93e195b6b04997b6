// Where the player is in the game (the mode, pack and level being played, for the whole process)
// and the moves between scenes: home, the pack and level grids, a level, the next level, the end.
#pragma once

#include "levels/GameModes.h"

#include <string>

class LevelNavigation {
public:
    static constexpr const char* STANDART_MODE = Levels::STANDARD_MODE;
    static constexpr const char* ROTATION_MODE = Levels::ROTATION_MODE;

    static inline int StandartMode_maxLevels = Levels::ModeOf(STANDART_MODE).levelsPerPack;
    static inline int RotationMode_maxLevels = Levels::ModeOf(ROTATION_MODE).levelsPerPack;
    static inline int StandartMode_maxPacks = Levels::ModeOf(STANDART_MODE).packs;
    static inline int RotationMode_maxPacks = Levels::ModeOf(ROTATION_MODE).packs;

    // The play state of the process: chosen mode, pack (1-based) and level (1-based) and the
    // sizes of the chosen mode.
    static inline std::string levelMode;
    static inline int currentPack = 0;
    static inline int currentLevel = 0;
    static inline int currentMode_maxLevels = 0;
    static inline int currentMode_maxPacks = 0;

    // Chooses a mode ("LP" or "RP") and its sizes.
    static void ChooseMode(const std::string& mode);
    // Makes a level the one being played (a level scene opened directly plays as itself).
    static void PlayAs(const std::string& mode, int pack, int level);

    static void LoadHomeScene();
    static void LoadSelectLevelPackScene();
    static void LoadSelectLevelScene();
    static void LoadEndGameScene();
    // Chooses the mode, then opens the pack grid.
    static void LoadStandartModePacks();
    static void LoadRotationModePacks();
    // Loads the active scene again.
    static void RestartLevel();
    // The next level of the pack, or the pack grid after the last one.
    static void PlayNextLevel();
};
