// Reads content by resource path (see base/ResourcePath.h for what a path may hold):
// text and JSON files under the content root, with JSON documents cached for the process.
// "Resources" names follow the game's convention: Load("TileBackground") reads
// content/resources/TileBackground.json; scenes live in content/scenes/.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Largest content file read as text, in bytes: far above the largest shipped scene (65 KB), small
// enough that a damaged or planted file cannot take the memory of a phone.
constexpr size_t MAX_CONTENT_FILE_BYTES = 4 * 1024 * 1024;
// Deepest nesting of arrays and objects in a content JSON file: the shipped files need 17, and a
// scene's own limit on nested objects (32, two JSON levels each) must speak first; the loaders
// that walk a document recurse, so a deeper one is refused before it is built.
constexpr int MAX_CONTENT_JSON_DEPTH = 128;

class Resources {
public:
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

    // A file under the content root by its path (with extension), or nothing with a log line.
    static std::optional<std::filesystem::path> FilePath(std::string_view path);
    // The whole text of a content file (at most MAX_CONTENT_FILE_BYTES), or nothing with a log line.
    static std::optional<std::string> LoadText(std::string_view path);
    // A parsed JSON content file nested at most MAX_CONTENT_JSON_DEPTH deep (cached; valid for the
    // process), or null with a log line.
    static const nlohmann::ordered_json* LoadJson(std::string_view path);
    // A resource by name: content/resources/<name>.json, parsed and cached.
    static const nlohmann::ordered_json* Load(std::string_view name);
    // True when a resource of that name exists (no log line).
    static bool Exists(std::string_view name);
    // Forgets cached documents (tests that rewrite content files).
    static void ClearCache();
};

}  // namespace Engine
