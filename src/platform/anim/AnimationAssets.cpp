/*
 * Turns resource paths into shared, read-only clips and controllers. Both loaders go through
 * LoadCached, which answers from a map by path, or else has Document check and parse the file and
 * a reader build the asset from it. Problems end as a log line and a null pointer, with the
 * caller's context added when there is one.
 */
#include "platform/anim/AnimationAssets.h"

#include "platform/anim/AssetJson.h"
#include "platform/anim/ClipFile.h"
#include "platform/anim/ControllerFile.h"
#include "platform/base/Log.h"
#include "platform/base/ResourcePath.h"
#include "platform/core/Resources.h"

#include <filesystem>
#include <map>

namespace Engine {
namespace {

// The map is built on the first call and lives as long as the process. std::less<> lets it be
// searched with a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    return clips;
}

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    return controllers;
}

std::string Asking(std::string_view context) { return context.empty() ? "" : " (for " + std::string(context) + ")"; }

// The parsed document at `path`, or null after one log line.
const Json* Document(std::string_view path, std::string_view kind, std::string_view context) {
    // The path is checked before it is joined to the content root, so a refused one never reaches
    // the file system.
    if (!IsSafeResourcePath(path)) {
        Log::Write("Refused " + std::string(kind) + " path \"" + std::string(path) + "\"" + Asking(context));
        return nullptr;
    }
    // With an error code passed in, a failed file query returns false instead of throwing, and is
    // then logged as missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(Resources::ContentRoot() / std::string(path), ignored)) {
        Log::Write("Missing " + std::string(kind) + " \"" + std::string(path) + "\"" + Asking(context));
        return nullptr;
    }
    return Resources::LoadJson(path);  // logs a file that is not JSON
}

// Reads the document at `path` with `read`, caching what it gives in `cache`.
template <typename T, typename Read>
std::shared_ptr<const T> LoadCached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                    std::string_view path, std::string_view kind, std::string_view context, Read read) {
    // Only successful loads are kept. A path that failed is tried, and logged, again at the next
    // request.
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const Json* document = Document(path, kind, context);
    if (!document) return nullptr;
    try {
        std::shared_ptr<const T> loaded = read(*document, std::string(path));
        cache[std::string(path)] = loaded;
        return loaded;
    } catch (const AssetJsonError& error) {
        // An empty error path means the document's root and is shown as "/". Exceptions of other
        // types are not caught here and reach the caller.
        Log::Write(std::string(path) + ": " + (error.path.empty() ? "/" : error.path) + ": " + error.message +
                   Asking(context));
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationAssets::LoadClip(std::string_view path, std::string_view context) {
    return LoadCached(Clips(), path, "animation clip", context, [](const Json& document, const std::string& name) {
        AssetJson::CheckFormat(document);
        return ClipFile::Read(document, "", name);
    });
}

std::shared_ptr<const AnimatorController> AnimationAssets::LoadController(std::string_view path,
                                                                          std::string_view context) {
    return LoadCached(
        Controllers(), path, "animator controller", context,
        [](const Json& document, const std::string& name) { return ControllerFile::Read(document, name); });
}

// Assets still held elsewhere stay alive through their shared pointers; a later load builds a new
// object, so old and new holders no longer share one.
void AnimationAssets::ClearCache() {
    Clips().clear();
    Controllers().clear();
}

}  // namespace Engine
