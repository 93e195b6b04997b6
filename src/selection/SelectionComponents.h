// Registers the level-selection screens' component types (the pack grid, the level grid and its
// level buttons) with the registry, so scene and prefab files can create them by type name.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds SelectLevelPack, SelectLevel and LevelButtonScript; call once at start-up.
void RegisterSelectionComponents(Engine::ComponentRegistry& registry);
