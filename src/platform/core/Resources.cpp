#include "platform/core/Resources.h"

#include "platform/base/Log.h"
#include "platform/base/ResourcePath.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace Engine {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = "content";
    return root;
}

std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>> cache;
    return cache;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
    Root() = std::move(root);
    ClearCache();
}

const std::filesystem::path& Resources::ContentRoot() { return Root(); }

std::optional<std::filesystem::path> Resources::FilePath(std::string_view path) {
    return ResolveResourcePath(Root(), path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FilePath(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Write("Missing content file \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path) {
    if (const auto it = Cache().find(path); it != Cache().end()) return it->second.get();
    const auto text = LoadText(path);
    if (!text) return nullptr;
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Write(std::string(path) + ": not valid JSON");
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
    return LoadJson("resources/" + std::string(name) + ".json");
}

bool Resources::Exists(std::string_view name) {
    if (!IsSafeResourcePath(name)) return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(Root() / "resources" / (std::string(name) + ".json"), ignored);
}

void Resources::ClearCache() { Cache().clear(); }

}  // namespace Engine
