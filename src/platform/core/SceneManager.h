// Loads scenes by name, replacing the current one at the end of the frame: every object that
// is not persistent is destroyed, then the new scene is built and woken. A name is built by
// the first registered builder that accepts it (the game registers one for level names), else
// from content/scenes/<name>.json. When a scene cannot be built, the previous one is loaded
// again so the player stays on a working screen.
#pragma once

#include "platform/base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class World;

class SceneManager {
public:
    // Builds a scene into the world; returns false (after logging why) when it cannot.
    using Builder = std::function<bool(World& world, const std::string& name)>;
    // Answers whether a builder handles a name.
    using Matcher = std::function<bool(const std::string& name)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();
    // True while a scene manager exists (the game and scene tests have one, bare worlds none).
    static bool HasCurrent();

    // Asks for `name` to replace the current scene at the end of this frame.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();

    void AddBuilder(Matcher matches, Builder build);
    // Loads now (between frames: start-up, tests); returns whether the scene was built.
    bool LoadNow(const std::string& name);
    // Runs a pending load; the world calls it at the end of each frame.
    void RunPendingLoad();

    // Raised after a scene was built and woken, with its name.
    Event<const std::string&> SceneLoaded;

private:
    bool Build(const std::string& name);

    World& _world;
    std::string _active;
    std::string _pending;
    std::vector<std::pair<Matcher, Builder>> _builders;
};

// Builds content/scenes/<name>.json; false (logged) when it is missing or broken.
bool BuildSceneFile(World& world, const std::string& name);

}  // namespace Engine
