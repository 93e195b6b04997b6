// Registers the puzzle's component types with the registry, so scene files can name them.
#pragma once

namespace Engine {
class ComponentRegistry;
}

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry);
