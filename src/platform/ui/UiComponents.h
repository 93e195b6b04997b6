// Registers every UI component type (canvas, scaler, graphics, controls, layout, event system)
// with the component registry, so scene files can use them by name.
#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the UI component types with `registry`; call once at start-up.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
