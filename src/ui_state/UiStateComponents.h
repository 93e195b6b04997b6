// Registers the screen-state framework's component types with the registry, so scene files
// can create them by type name. The game calls it once at start-up.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds UITemplate::GameManager (the screen-state machine) and ChangeStateButton.
void RegisterUiStateComponents(Engine::ComponentRegistry& registry);
