// Turns a level scene into a playable board, once per level scene: the tiles are snapped onto an
// exact grid with small gaps, each cell gets a background and an invisible hit rectangle, the
// ball is put on the start tile and the camera is nudged onto the gaps.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "puzzle/LevelBoard.h"

class Board;

class BoardSetup {
public:
    // Lays the board of the scene in `world` into `board`; `ballPrefab` names the ball to make
    // (none when empty). False, with a log line, when the scene lacks its board.
    static bool Lay(Engine::World& world, const Engine::PrefabRef& ballPrefab, LevelBoard& board);

private:
    static void CollectTiles(Engine::World& world, LevelBoard& board);
    static void LayCells(Engine::World& world, Engine::GameObject& tilesObject, const Board& grid, LevelBoard& board);
    static void SnapNearest(Engine::GameObject& container, Engine::Vec3 centre, float tolerance);
    static void ReanchorHints(Engine::World& world, Engine::GameObject& hint, Engine::GameObject& tilesObject);
};
