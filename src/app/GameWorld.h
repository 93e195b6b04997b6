// The running game's world as both the program and the in-process tests need it: the World,
// its SceneManager (which also builds level scenes by name) and the PhysicsScene, created and
// torn down in the right order; the sound players read the profile's switches from it on.
// Drawing, sound output and preferences are the owner's business.
#pragma once

#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/physics2d/PhysicsScene.h"

namespace App {

class GameWorld {
public:
    GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Engine::World& World() { return _world; }
    Engine::SceneManager& Scenes() { return _scenes; }

private:
    Engine::World _world;
    Engine::SceneManager _scenes{_world};
    Engine::PhysicsScene _physics{_world};
};

}  // namespace App
