/*
 * Loads content in layers: Load turns a name into a path, LoadJson parses and caches, LoadText
 * reads the file and FilePath resolves it against the content root. A step that fails returns null
 * or nothing, and the step above passes that on.
 */
#include "platform/core/Resources.h"

#include "platform/base/FileText.h"
#include "platform/base/Log.h"
#include "platform/base/ResourcePath.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>

namespace Engine {
namespace {

std::filesystem::path& Root() {
    // Built on first use, so it is ready even for a call made during static initialisation. The
    // default is relative to the working directory.
    static std::filesystem::path root = "content";
    return root;
}

// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>> cache;
    return cache;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
    Root() = std::move(root);
    // Cache keys leave out the root, so documents read under the old one would otherwise answer
    // for the new one.
    ClearCache();
}

const std::filesystem::path& Resources::ContentRoot() { return Root(); }

std::optional<std::filesystem::path> Resources::FilePath(std::string_view path) {
    return ResolveResourcePath(Root(), path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FilePath(path);
    if (!file) return std::nullopt;
    FileText read = ReadFileText(*file, MAX_CONTENT_FILE_BYTES);
    if (read.missing) {
        Log::Write("Missing content file \"" + std::string(path) + "\"");
    } else if (!read.bytes) {
        Log::Write(std::string(path) + ": " + read.problem);
    }
    return std::move(read.bytes);
}

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path) {
    // Only parsed documents are cached: a missing or malformed file is read and logged again on
    // each call.
    if (const auto it = Cache().find(path); it != Cache().end()) return it->second.get();
    const auto text = LoadText(path);
    if (!text) return nullptr;
    nlohmann::ordered_json parsed;
    if (const std::string problem = ParseJsonText(*text, MAX_CONTENT_JSON_DEPTH, parsed); !problem.empty()) {
        Log::Write(std::string(path) + ": not valid JSON (" + problem + ")");
        return nullptr;
    }
    auto& slot = Cache()[std::string(path)];
    slot = std::make_unique<nlohmann::ordered_json>(std::move(parsed));
    return slot.get();
}

const nlohmann::ordered_json* Resources::Load(std::string_view name) {
    if (!IsSafeResourcePath(name)) {
        Log::Write("Refused resource path \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The cache key is this full path, so Load("TileBackground") and
    // LoadJson("resources/TileBackground.json") share one document.
    return LoadJson("resources/" + std::string(name) + ".json");
}

bool Resources::Exists(std::string_view name) {
    if (!IsSafeResourcePath(name)) return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(Root() / "resources" / (std::string(name) + ".json"), ignored);
}

// Frees the documents, so pointers handed out by LoadJson and Load must not be used afterwards.
void Resources::ClearCache() { Cache().clear(); }

}  // namespace Engine
