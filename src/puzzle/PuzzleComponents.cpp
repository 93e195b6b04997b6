#include "puzzle/PuzzleComponents.h"

#include "puzzle/Ball.h"
#include "puzzle/Board.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/FixedStar.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelCompletedDialog.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/SoundManager.h"
#include "puzzle/Tile.h"

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    Ball::Register(registry);
    Board::Register(registry);
    ConnectionPoint::Register(registry);
    FixedStar::Register(registry);
    GameManager::Register(registry);
    LevelCompletedDialog::Register(registry);
    LevelLoader::Register(registry);
    SoundManager::Register(registry);
    Tile::Register(registry);
}
