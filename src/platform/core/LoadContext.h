// State of one scene or prefab file being built: its name for messages, its top-level objects
// for reference paths, and references that are resolved once every object exists.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

struct LoadContext {
    std::string file;                        // shown in error messages
    std::vector<GameObject*> roots;          // what reference paths start from
    std::vector<std::function<bool(std::string& error)>> deferred;  // reference fixups
    std::vector<std::string> deferredPaths;  // JSON path of each fixup, for its message

    // The object a reference path names ("Canvas/Dialog/Next"), or null.
    GameObject* ResolvePath(const std::string& path) const;
    // True when a content file exists for an asset path (checked at load).
    static bool AssetExists(const std::string& assetPath);
};

}  // namespace Engine
