// UpdateLevel: the per-frame step of a level. A press on a tile and a slide of the finger into a
// free side neighbour glides the tile there; a tap on a rotatable tile turns it clockwise. When a
// slide or turn ends, the move sound plays and the track is walked.
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "puzzle/Ball.h"
#include "puzzle/GameManager.h"
#include "puzzle/SoundManager.h"
#include "puzzle/Tile.h"

#include <cmath>
#include <optional>

namespace {

bool IsSlide(int state) {
    return state == GameManager::MOV_RIGHT || state == GameManager::MOV_LEFT || state == GameManager::MOV_UP ||
           state == GameManager::MOV_DOWN;
}

}  // namespace

std::pair<int, int> GameManager::CellIndex(Engine::Vec3 world) const {
    // The row adds the board origin's y instead of subtracting it, so rows count upwards from an
    // offset; neighbouring cells still differ by one because the world tile size equals the pitch.
    const int column = static_cast<int>(std::floor((world.x - boardInitX) / tileSize.x));
    const int row = static_cast<int>(std::floor((world.y + boardInitY) / tileSize.y));
    return {column, row};
}

Engine::GameObject* GameManager::PointerHit() const {
    const Engine::Camera* main = camera.Get();
    if (!main) return nullptr;
    const Engine::Vec3 world = main->ScreenToWorldPoint(Engine::Input::PointerPosition());
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y});
    return hit ? &hit->Owner() : nullptr;
}

Engine::GameObject* GameManager::GetTileClicked() {
    Engine::GameObject* hit = PointerHit();
    if (!hit) return nullptr;
    Engine::GameObject* result = nullptr;
    if (hit->CompareTag("Tile")) {
        result = hit;
    } else if (hit->CompareTag("star-collectable") || hit->CompareTag("connection_point_1") ||
               hit->CompareTag("connection_point_2")) {
        result = hit->Parent();
    }
    if (!result) return nullptr;
    std::tie(tileX, tileY) = CellIndex(result->GetTransform().Position());
    return result;
}

void GameManager::CheckClickPosition() {
    Engine::GameObject* hit = PointerHit();
    if (!hit || !hit->CompareTag("BoardCollider")) return;
    const Engine::Vec3 cell = hit->GetTransform().Position();
    std::tie(moveToX, moveToY) = CellIndex(cell);
    Engine::GameObject* tile = targetTile.Get();
    if (!tile || boardState != NO_MOVE) return;
    // The board knows which cells hold a tile; a neighbour still growing in has no collider
    // large enough to cover its cell, but its cell is taken all the same.
    const Engine::Vec3 from = tile->GetTransform().Position();
    const std::optional<BoardCell> fromCell = _cells.CellAt({from.x, from.y});
    const std::optional<BoardCell> toCell = _cells.CellAt({cell.x, cell.y});
    if (!fromCell || !toCell || _cells.Occupant(*toCell)) return;
    _slideFrom = *fromCell;
    _slideTo = *toCell;
    if (tileY == moveToY) {
        if (tileX == moveToX - 1) boardState = MOV_RIGHT;
        if (tileX == moveToX + 1) boardState = MOV_LEFT;
    }
    if (tileX == moveToX) {
        if (tileY == moveToY - 1) boardState = MOV_UP;
        if (tileY == moveToY + 1) boardState = MOV_DOWN;
    }
    targetPosition = {cell.x, cell.y, tile->GetTransform().Position().z};
}

void GameManager::MoveTile(Engine::GameObject& tile) {
    Engine::Transform& transform = tile.GetTransform();
    if (transform.Position() != targetPosition) {
        transform.SetPosition(Engine::MoveTowards(transform.Position(), targetPosition, Tile::movSpeed * Engine::Time::DeltaTime()));
    } else {
        _cells.Move(_slideFrom, _slideTo);
        FinishMove();
    }
}

void GameManager::FinishMove() {
    boardState = NO_MOVE;
    targetTile = nullptr;
    SoundManager::PlayClip(&SoundManager::MoveTileSound);
    CheckPathCompleted();
}

void GameManager::UpdateLevel() {
    if (_checking) return;
    const Ball* rolling = ballScript.Get();
    const bool ballMoving = rolling && rolling->move;
    if (boardState == NO_MOVE && !ballMoving) RecheckWhenGrown();

    if (Engine::Input::PointerPressedThisFrame() && boardState == NO_MOVE && !ballMoving && !goalAchieved) {
        startSwipe = true;
        targetTile = GetTileClicked();
    }
    const bool released = Engine::Input::PointerReleasedThisFrame();
    if (released) {
        if (targetTile && boardState == NO_MOVE) {
            Engine::GameObject* again = GetTileClicked();
            Tile* tile = again ? again->GetComponent<Tile>() : nullptr;
            if (again == targetTile.Get() && tile && tile->isRotatable && !ballMoving) {
                if (!tile->rotating) tile->BeginRotation();
                boardState = ROTATE;
            }
        }
        startSwipe = false;
    }
    if (!released && startSwipe && targetTile) CheckClickPosition();

    if (boardState == NO_MOVE) return;
    if (IsSlide(boardState) && targetTile) {
        const Tile* tile = targetTile->GetComponent<Tile>();
        if (tile && tile->isFixed) {
            boardState = NO_MOVE;
            targetTile = nullptr;
            FinishMove();
        } else {
            MoveTile(*targetTile.Get());
        }
        if (boardState != ROTATE) return;
    }
    if (boardState == ROTATE) {
        for (const auto& object : tiles) {
            const Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
            if (tile && tile->rotating) return;
        }
        FinishMove();
    }
}
