// Making and removing list entries.
#include "selection/ListEntries.h"

#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <string>
#include <vector>

namespace ListEntries {

Engine::GameObject* MakeEntry(Engine::World& world, const Engine::PrefabRef& prefab, Engine::GameObject& container,
                              std::string_view list) {
    if (prefab.Empty()) {
        Engine::Log::Write(std::string(list) + ": no entry template set; the list stays empty");
        return nullptr;
    }
    return Engine::SceneLoader::InstantiateResource(world, prefab.name, &container);
}

void Discard(Engine::World& world, Engine::GameObject& entry, const Engine::PrefabRef& prefab, std::string_view list,
             std::string_view component) {
    Engine::Log::Write(std::string(list) + ": resources/" + prefab.name + ".json has no " + std::string(component) +
                       "; entry left out");
    world.DestroyImmediate(entry);
}

void Clear(Engine::World& world, Engine::GameObject& container) {
    // Inactive entries go too: a list shown again must not keep any entry of its last showing.
    for (Engine::GameObject* entry : std::vector(container.Children())) world.Destroy(*entry);
}

}  // namespace ListEntries
