/*
 * Swaps scenes by name, keeping at most one request pending until the world's frame-end hook runs
 * it. LoadNow clears the scene's objects, builds the new ones through a registered builder or a
 * scene file, and falls back to the previous scene on failure. The static methods reach the single
 * live manager, so one must exist before they are called.
 */
#include "platform/core/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/base/ResourcePath.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

#include <cassert>

namespace Engine {
namespace {

SceneManager* g_current = nullptr;

}  // namespace

// The name becomes part of a file path, so it is checked before anything is opened.
bool BuildSceneFile(World& world, const std::string& name) {
    if (!IsSafeResourcePath(name)) {
        Log::Write("Refused scene name \"" + name + "\"");
        return false;
    }
    const std::string file = "scenes/" + name + ".json";
    const auto* document = Resources::LoadJson(file);
    if (!document) return false;
    return SceneLoader::LoadScene(world, *document, file);
}

SceneManager::SceneManager(World& world) : _world(world) {
    assert(g_current == nullptr);
    g_current = this;
    _world.SetFrameEndHook([this] { RunPendingLoad(); });
}

SceneManager::~SceneManager() {
    // The hook captures this, so it must be removed before the manager goes away.
    _world.SetFrameEndHook({});
    g_current = nullptr;
}

SceneManager& SceneManager::Current() {
    assert(g_current);
    return *g_current;
}

bool SceneManager::HasCurrent() { return g_current != nullptr; }

// There is one slot: a later request in the same frame replaces an earlier one, and an empty name
// cancels it.
void SceneManager::LoadScene(const std::string& name) { Current()._pending = name; }

const std::string& SceneManager::ActiveSceneName() { return Current()._active; }

void SceneManager::AddBuilder(Matcher matches, Builder build) {
    _builders.emplace_back(std::move(matches), std::move(build));
}

// The first matching builder decides alone; if it fails, the scene file is not tried.
bool SceneManager::Build(const std::string& name) {
    for (const auto& [matches, build] : _builders) {
        if (matches(name)) return build(_world, name);
    }
    return BuildSceneFile(_world, name);
}

bool SceneManager::LoadNow(const std::string& name) {
    _world.DestroySceneObjects();
    const std::string previous = _active;
    // Set before building, so code that runs during the build already sees the new name.
    _active = name;
    if (Build(name)) {
        SceneLoaded.Raise(name);
        return true;
    }
    Log::Write("Scene could not be loaded: " + name);
    _world.DestroySceneObjects();
    _active = previous;
    // A previous scene of the same name is not retried. The result stays false even when the
    // previous scene is restored.
    if (!previous.empty() && previous != name && Build(previous)) {
        SceneLoaded.Raise(previous);
    }
    return false;
}

void SceneManager::RunPendingLoad() {
    if (_pending.empty()) return;
    // Emptied before loading, so a request made during the load survives until the next frame end.
    const std::string name = std::exchange(_pending, {});
    LoadNow(name);
}

}  // namespace Engine
