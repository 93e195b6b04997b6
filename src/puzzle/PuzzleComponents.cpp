/*
 * Passes one registry to the static Register of each puzzle component type in turn. Those
 * functions describe the type's own fields and methods, so nothing about a component's content is
 * kept here. A new component type needs both its include and its call here to be registered along
 * with the rest.
 */
#include "puzzle/PuzzleComponents.h"

#include "puzzle/BackToScene.h"
#include "puzzle/Ball.h"
#include "puzzle/Board.h"
#include "puzzle/Compliment.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/FirstLoadScene.h"
#include "puzzle/FixedStar.h"
#include "puzzle/GameManager.h"
#include "puzzle/GameManagerActions.h"
#include "puzzle/Hint.h"
#include "puzzle/HintController.h"
#include "puzzle/LevelCompletedDialog.h"
#include "puzzle/LevelHud.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/PauseManager.h"
#include "puzzle/Shake.h"
#include "puzzle/SoundManager.h"
#include "puzzle/StartupObjects.h"
#include "puzzle/TeachingHand.h"
#include "puzzle/Tile.h"

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    BackToScene::Register(registry);
    Ball::Register(registry);
    Board::Register(registry);
    Compliment::Register(registry);
    ConnectionPoint::Register(registry);
    FirstLoadScene::Register(registry);
    FixedStar::Register(registry);
    GameManager::Register(registry);
    GameManagerActions::Register(registry);
    Hint::Register(registry);
    HintController::Register(registry);
    LevelCompletedDialog::Register(registry);
    LevelHud::Register(registry);
    LevelLoader::Register(registry);
    // Qualified because this class lives in UITemplate, while the other types are at global scope;
    // SoundManager below is therefore the puzzle's clip holder and not the bus of the same name.
    UITemplate::PauseManager::Register(registry);
    Shake::Register(registry);
    SoundManager::Register(registry);
    StartupObjects::Register(registry);
    TeachingHand::Register(registry);
    Tile::Register(registry);
}
