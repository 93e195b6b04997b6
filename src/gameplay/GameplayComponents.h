// Registration of the gameplay screens' component types.
#pragma once

namespace Engine {
class ComponentRegistry;
}

void RegisterGameplayComponents(Engine::ComponentRegistry& registry);
