// Registers the home subsystem's component types with the registry, so scene files can create
// them by type name. The game calls it once at start-up.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds the home components (intro, start buttons, mascot, daily wheel, end-game screen, easter egg).
void RegisterHomeComponents(Engine::ComponentRegistry& registry);
