// Builds objects from scene and prefab files (format 1, see docs/scenes.md). Every value is
// checked at this boundary: on the first problem the whole build is undone and one log line
// names the file, the JSON path and what is wrong. What it accepts never breaks the game later.
#pragma once

#include "platform/core/FieldCodec.h"

#include <string>

namespace Engine {

class GameObject;
class World;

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
