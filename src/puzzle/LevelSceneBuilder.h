// Builds a level scene from its name (LP1_level-1 ... RP2_level-20): the level template scene
// (camera, controller, "Board" with "Tiles" and "Hint", "Canvas") plus the level's file, whose
// tiles, connection points, stars and hint pieces are made from the tile prefabs at their
// authored positions. LoadLevel then snaps them onto the grid.
#pragma once

#include <string>

struct LevelDescription;

namespace Engine {
class SceneManager;
class World;
}

// True for names of the form mode + pack + "_level-" + level, e.g. "RP2_level-17".
bool IsLevelSceneName(const std::string& name);
// Builds the level scene `name` from content/levels/<name>.json; false (logged) when the template
// or the level file is broken.
bool BuildLevelScene(Engine::World& world, const std::string& name);
// Builds a level scene from a level already read (tests build their fixture levels this way).
bool BuildLevelScene(Engine::World& world, const LevelDescription& level);
// Lets the scene manager build level scenes by name.
void AddLevelSceneBuilder(Engine::SceneManager& scenes);
