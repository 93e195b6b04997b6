#include "app/GameWorld.h"

#include "puzzle/LevelSceneBuilder.h"

namespace App {

GameWorld::GameWorld() { AddLevelSceneBuilder(_scenes); }

}  // namespace App
