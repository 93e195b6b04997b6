/*
 * Turns the pointer's press, hold and release into one board move at a time. Update picks a tile
 * on a press, looks for a free neighbour cell while the pointer is held, and treats a release on
 * the same tile as a tap that turns it. _boardState decides what a frame may do: a new move begins
 * only from NO_MOVE, and the following frames advance the slide or wait for the turn. When the
 * move ends, the picked tile is dropped.
 */
#include "puzzle/BoardInput.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "puzzle/InvalidAction.h"
#include "puzzle/Tile.h"

#include <cmath>
#include <optional>

namespace {

bool IsSlide(int state) {
    return state == BoardInput::MOV_RIGHT || state == BoardInput::MOV_LEFT || state == BoardInput::MOV_UP ||
           state == BoardInput::MOV_DOWN;
}

}  // namespace

// Floor, unlike a plain cast, puts points just left of the origin in column -1 instead of 0. With
// origin (-2, 3) and tile size 1, the point (0.5, 1.5) gives column floor(2.5) = 2 and row
// floor(4.5) = 4; one cell lower gives row 3.
std::pair<int, int> BoardInput::CellIndex(const LevelBoard& board, Engine::Vec3 world) const {
    // The row adds the board origin's y instead of subtracting it, so rows count upwards from an
    // offset; neighbouring cells still differ by one because the world tile size equals the pitch.
    const int column = static_cast<int>(std::floor((world.x - board.boardInitX) / board.tileSize.x));
    const int row = static_cast<int>(std::floor((world.y + board.boardInitY) / board.tileSize.y));
    return {column, row};
}

Engine::GameObject* BoardInput::PointerHit(const LevelBoard& board) {
    const Engine::Camera* main = board.camera.Get();
    if (!main) return nullptr;
    const Engine::Vec3 world = main->ScreenToWorldPoint(Engine::Input::PointerPosition());
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y});
    return hit ? &hit->Owner() : nullptr;
}

Engine::GameObject* BoardInput::GetTileClicked(const LevelBoard& board) {
    Engine::GameObject* hit = PointerHit(board);
    if (!hit) return nullptr;
    Engine::GameObject* result = nullptr;
    if (hit->CompareTag("Tile")) {
        result = hit;
    } else if (hit->CompareTag("star-collectable") || hit->CompareTag("connection_point_1") ||
               hit->CompareTag("connection_point_2")) {
        // A star or connection point stands for its parent; the null check below covers one that
        // has none.
        result = hit->Parent();
    }
    if (!result) return nullptr;
    std::tie(_tileX, _tileY) = CellIndex(board, result->GetTransform().Position());
    return result;
}

void BoardInput::CheckClickPosition(LevelBoard& board) {
    Engine::GameObject* hit = PointerHit(board);
    if (!hit || !hit->CompareTag("BoardCollider")) return;
    const Engine::Vec3 cell = hit->GetTransform().Position();
    std::tie(_moveToX, _moveToY) = CellIndex(board, cell);
    Engine::GameObject* tile = _targetTile.Get();
    // _moveToX and _moveToY follow the pointer even during a slide, but this guard keeps the
    // slide's cells and target position fixed.
    if (!tile || _boardState != NO_MOVE) return;
    // The board knows which cells hold a tile; a neighbour still growing in has no collider
    // large enough to cover its cell, but its cell is taken all the same.
    const Engine::Vec3 from = tile->GetTransform().Position();
    const std::optional<BoardCell> fromCell = board.cells.CellAt({from.x, from.y});
    const std::optional<BoardCell> toCell = board.cells.CellAt({cell.x, cell.y});
    if (!fromCell || !toCell || board.cells.Occupant(*toCell)) return;
    _slideFrom = *fromCell;
    _slideTo = *toCell;
    // Exactly one index must differ, and by one, so diagonal or distant cells leave NO_MOVE. From
    // tile (2, 3), the cell (3, 3) gives MOV_RIGHT and (2, 4) gives MOV_UP.
    if (_tileY == _moveToY) {
        if (_tileX == _moveToX - 1) _boardState = MOV_RIGHT;
        if (_tileX == _moveToX + 1) _boardState = MOV_LEFT;
    }
    if (_tileX == _moveToX) {
        if (_tileY == _moveToY - 1) _boardState = MOV_UP;
        if (_tileY == _moveToY + 1) _boardState = MOV_DOWN;
    }
    _targetPosition = {cell.x, cell.y, tile->GetTransform().Position().z};
}

// The frame that reaches the target still returns false; the next one finds the positions equal,
// records the tile's new cell once and returns true. The exact comparison needs MoveTowards to end
// on the target itself.
bool BoardInput::MoveTile(LevelBoard& board, Engine::GameObject& tile) {
    Engine::Transform& transform = tile.GetTransform();
    if (transform.Position() != _targetPosition) {
        transform.SetPosition(Engine::MoveTowards(transform.Position(), _targetPosition, Tile::movSpeed * Engine::Time::DeltaTime()));
        return false;
    }
    board.cells.Move(_slideFrom, _slideTo);
    return true;
}

bool BoardInput::TurnsEnded(const LevelBoard& board) {
    for (const auto& object : board.tiles) {
        const Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
        if (tile && tile->rotating) return false;
    }
    return true;
}

BoardInput::Outcome BoardInput::Update(LevelBoard& board, bool goalAchieved) {
    const bool ballMoving = board.BallMoving();
    if (Engine::Input::PointerPressedThisFrame() && _boardState == NO_MOVE && !ballMoving && !goalAchieved) {
        _startSwipe = true;
        _targetTile = GetTileClicked(board);
    }
    const bool released = Engine::Input::PointerReleasedThisFrame();
    if (released) {
        // Once a slide has begun, _boardState is no longer NO_MOVE, so lifting the finger then
        // cannot also turn the tile.
        if (_targetTile && _boardState == NO_MOVE) {
            Engine::GameObject* again = GetTileClicked(board);
            Tile* tile = again ? again->GetComponent<Tile>() : nullptr;
            if (again == _targetTile.Get() && tile && tile->isRotatable && !ballMoving) {
                if (!tile->rotating) tile->BeginRotation();
                _boardState = ROTATE;
            }
        }
        _startSwipe = false;
    }
    if (!released && _startSwipe && _targetTile) CheckClickPosition(board);

    if (IsSlide(_boardState) && _targetTile) {
        Engine::GameObject& moving = *_targetTile.Get();
        const Tile* tile = moving.GetComponent<Tile>();
        // A swipe on a fixed tile (or a block) ends at once: nothing moves, the tile shakes.
        const bool refused = tile && tile->isFixed;
        if (!refused && !MoveTile(board, moving)) return Outcome::None;
        if (refused) InvalidAction::Signal(moving);
        _boardState = NO_MOVE;
        // Dropping the tile stops a finger that is still down from starting another slide; that
        // takes a new press.
        _targetTile = nullptr;
        return refused ? Outcome::Refused : Outcome::Moved;
    }
    if (_boardState == ROTATE && TurnsEnded(board)) {
        _boardState = NO_MOVE;
        _targetTile = nullptr;
        return Outcome::Moved;
    }
    return Outcome::None;
}
