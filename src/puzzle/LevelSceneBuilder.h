// Builds a level scene from its name (LP1_level-1 ... RP2_level-20): the level template scene
// (camera, controller, "Board" with "Tiles" and "Hint", "Canvas") plus the level's file, read
// by the level model. Tiles, their connection points, stars and hint pieces are made from the
// tile prefabs at the cell centres the model's geometry gives; LoadLevel then snaps them onto
// the grid.
#pragma once

#include <string>

namespace Engine {
class SceneManager;
class World;
}
namespace Levels {
struct Level;
}

// True for level names (see levels/LevelName.h), e.g. "RP2_level-17".
bool IsLevelSceneName(const std::string& name);
// Builds the level scene `name` from content/levels/<name>.json; false (logged) when the template
// or the level file is broken.
bool BuildLevelScene(Engine::World& world, const std::string& name);
// Builds a level scene from a level already read (tests build their fixture levels this way).
bool BuildLevelScene(Engine::World& world, const Levels::Level& level);
// Lets the scene manager build level scenes by name.
void AddLevelSceneBuilder(Engine::SceneManager& scenes);
