// Registers the screen panels' component types (the panel switcher, the grid widening, the
// waiting mascot) with the registry, so scene files can create them by type name.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds UiManager, MakeGridFlexibleAgain and RocketGhostController; call once at start-up.
void RegisterScreenComponents(Engine::ComponentRegistry& registry);
