// Registration of the level-selection component types.
#include "selection/SelectionComponents.h"

#include "selection/LevelButtonScript.h"
#include "selection/LevelController.h"
#include "selection/LevelsManager.h"
#include "selection/PackageController.h"
#include "selection/PackagesManager.h"
#include "selection/SelectLevel.h"
#include "selection/SelectLevelPack.h"
#include "selection/StatisticController.h"
#include "selection/StatisticManager.h"

// Passes the one registry to the Register method of each selection component, statistics rows
// included. The two statistics types shown here bind their scene-set fields in that call, so a new
// component on these screens needs its own Register and a line here.
void RegisterSelectionComponents(Engine::ComponentRegistry& registry) {
    SelectLevelPack::Register(registry);
    SelectLevel::Register(registry);
    LevelButtonScript::Register(registry);
    PackageController::Register(registry);
    PackagesManager::Register(registry);
    LevelController::Register(registry);
    LevelsManager::Register(registry);
    StatisticController::Register(registry);
    StatisticManager::Register(registry);
}
