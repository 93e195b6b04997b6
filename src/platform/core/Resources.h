// Reads content by resource path (see base/ResourcePath.h for what a path may hold):
// text and JSON files under the content root, with JSON documents cached for the process.
// "Resources" names follow the game's convention: Load("TileBackground") reads
// content/resources/TileBackground.json; scenes live in content/scenes/.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

    // A file under the content root by its path (with extension), or nothing with a log line.
    static std::optional<std::filesystem::path> FilePath(std::string_view path);
    // The whole text of a content file, or nothing with a log line.
    static std::optional<std::string> LoadText(std::string_view path);
    // A parsed JSON content file (cached; valid for the process), or null with a log line.
    static const nlohmann::ordered_json* LoadJson(std::string_view path);
    // A resource by name: content/resources/<name>.json, parsed and cached.
    static const nlohmann::ordered_json* Load(std::string_view name);
    // True when a resource of that name exists (no log line).
    static bool Exists(std::string_view name);
    // Forgets cached documents (tests that rewrite content files).
    static void ClearCache();
};

}  // namespace Engine
