// Registration of the level-selection component types.
#include "selection/SelectionComponents.h"

#include "selection/LevelButtonScript.h"
#include "selection/SelectLevel.h"
#include "selection/SelectLevelPack.h"

void RegisterSelectionComponents(Engine::ComponentRegistry& registry) {
    SelectLevelPack::Register(registry);
    SelectLevel::Register(registry);
    LevelButtonScript::Register(registry);
}
