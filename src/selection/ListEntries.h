// The entries of the group, level and statistics lists: one object per entry made from the
// list's entry template under its container, and all of them removed again when the list is
// hidden, so each showing starts from the records as they are then.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"

#include <string_view>

namespace Engine {
class World;
}

namespace ListEntries {

// Makes one entry from `prefab` under `container` and returns its component T; null (logged,
// naming `list`) when the template cannot be built or lacks T, in which case nothing is left.
template <typename T>
T* Add(Engine::World& world, const Engine::PrefabRef& prefab, Engine::GameObject& container, std::string_view list);

// Removes every entry below `container` at the end of this frame; the container stays.
void Clear(Engine::World& world, Engine::GameObject& container);

// Implementation detail of Add: the entry object, or null (logged).
Engine::GameObject* MakeEntry(Engine::World& world, const Engine::PrefabRef& prefab, Engine::GameObject& container,
                              std::string_view list);
// Implementation detail of Add: logs that the entry lacks its component and removes it.
void Discard(Engine::World& world, Engine::GameObject& entry, const Engine::PrefabRef& prefab, std::string_view list,
             std::string_view component);

template <typename T>
T* Add(Engine::World& world, const Engine::PrefabRef& prefab, Engine::GameObject& container, std::string_view list) {
    Engine::GameObject* entry = MakeEntry(world, prefab, container, list);
    if (!entry) return nullptr;
    if (T* component = entry->GetComponent<T>()) return component;
    Discard(world, *entry, prefab, list, T::TYPE_NAME);
    return nullptr;
}

}  // namespace ListEntries
