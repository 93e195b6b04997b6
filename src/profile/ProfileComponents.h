// Registers the player-profile subsystem's component types with the registry, so scene and
// prefab files can create them by type name. The game calls it once at start-up.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds GamePresets (the level groups of the "Managers" template) and the coin and rank displays.
void RegisterProfileComponents(Engine::ComponentRegistry& registry);
