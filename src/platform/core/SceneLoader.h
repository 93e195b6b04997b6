// Builds objects from scene and prefab files (format 1, see docs/scenes.md). Every value is
// checked at this boundary: on the first problem the whole build is undone and one log line
// names the file, the JSON path and what is wrong. What it accepts never breaks the game later.
#pragma once

#include "platform/core/FieldCodec.h"

#include <string>

namespace Engine {

class GameObject;
class World;

// Limits on what one scene or prefab file builds, each far above the shipped content (at most
// 8 levels of nesting, 182 objects in a scene, 5 components on an object) and low enough that a
// damaged or hostile file is refused quickly instead of exhausting the stack or the frame.
// Nesting: an object's children are one level deeper, and so is the object of a prefab that an
// instance names (which also stops a prefab that contains itself).
constexpr int MAX_OBJECT_NESTING = 32;
// Objects one load may create, those of the prefab instances it holds included.
constexpr int MAX_OBJECTS_PER_LOAD = 4096;
// Components one object may carry after its file and the overrides of its instance are applied.
constexpr size_t MAX_COMPONENTS_PER_OBJECT = 32;

class SceneLoader {
public:
    // Builds every object of a scene document as roots of the world; false (logged) on error.
    static bool LoadScene(World& world, const Json& document, const std::string& file);
    // Builds a prefab document (one object) under `parent`, keeping its authored local values;
    // null (logged) on error.
    static GameObject* Instantiate(World& world, const Json& prefab, const std::string& file, GameObject* parent);
    // Instantiates the prefab stored as a resource (content/resources/<name>.json).
    static GameObject* InstantiateResource(World& world, std::string_view name, GameObject* parent);
};

}  // namespace Engine
