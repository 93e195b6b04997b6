// The playable board of the current attempt, as the board setup leaves it: the camera, the
// tiles with the start and the goal, the ball, the cells and their hit rectangles. Valid until
// the next level scene loads (every reference answers null once its object is gone).
#pragma once

#include "platform/core/Ref.h"
#include "puzzle/BoardCells.h"

#include <vector>

namespace Engine {
class Camera;
}
class Ball;

struct LevelBoard {
    Engine::Ref<Engine::Camera> camera;
    std::vector<Engine::Ref<Engine::GameObject>> tiles;
    Engine::Ref<Engine::GameObject> startTile;
    Engine::Ref<Engine::GameObject> goalTile;
    Engine::Ref<Engine::GameObject> ball;
    Engine::Ref<Ball> ballScript;
    Engine::Ref<Engine::GameObject> board;  // parent of the cells' hit rectangles
    // World position of the "Tiles" container: the board's top left corner.
    float boardInitX = 0.0f;
    float boardInitY = 0.0f;
    Engine::Vec2 tileSize;  // world distance between cell centres, per axis
    BoardCells cells;

    // True while the ball rolls along a found path.
    bool BallMoving() const;
};
