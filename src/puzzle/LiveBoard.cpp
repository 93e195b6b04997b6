/*
 * Copies the running scene into a solver board and solves it. ReadLiveBoard turns each child of
 * "Tiles" that has a Tile component into a model tile and keeps the ids of those with a star;
 * SolveForStars hands these ids to the solver as tiles the route must pass. The result is a
 * snapshot, so it has to be read again after a tile has moved.
 */
#include "puzzle/LiveBoard.h"

#include "levels/LevelGeometry.h"
#include "levels/Piece.h"
#include "platform/core/World.h"
#include "puzzle/Board.h"
#include "puzzle/Tile.h"

#include <cmath>

// Rows count downwards while y grows upwards, hence the minus; the half step moves from the cell's
// corner to its middle. With origin (0, 0) and pitch 2, column 1 of row 0 lies at (3, -1).
Engine::Vec2 LiveBoard::CellCentre(Levels::Cell cell) const {
    return {origin.x + pitch * (static_cast<float>(cell.column) + 0.5f),
            origin.y - pitch * (static_cast<float>(cell.row) + 0.5f)};
}

namespace {

// A star child that has been deactivated does not count.
bool CarriesStar(const Engine::GameObject& tile) {
    for (const Engine::GameObject* child : tile.Children()) {
        if (child->CompareTag("star-collectable") && child->ActiveSelf()) return true;
    }
    return false;
}

// Rounding absorbs small deviations in the angle, and adding 4 brings negative remainders into 0
// to 3: -90 gives -1 and then 3, 450 gives 5 and then 1.
int QuarterTurns(float degrees) { return (static_cast<int>(std::lround(degrees / 90.0f)) % 4 + 4) % 4; }

}  // namespace

std::optional<LiveBoard> ReadLiveBoard(std::string& reason) {
    Engine::World& world = Engine::World::Current();
    const Engine::GameObject* tilesObject = world.Find("Tiles");
    const Board* grid = tilesObject ? tilesObject->GetComponent<Board>() : nullptr;
    if (!grid || grid->mapSize.x < 1 || grid->mapSize.y < 1) {
        reason = "no board in the scene";
        return std::nullopt;
    }
    LiveBoard live;
    const int columns = static_cast<int>(grid->mapSize.x);
    const int rows = static_cast<int>(grid->mapSize.y);
    live.board = Levels::Board(columns, rows);
    live.origin = tilesObject->GetTransform().Position().XY();
    live.pitch = static_cast<float>(Levels::LevelGeometry(columns, rows).Pitch());
    for (const Engine::GameObject* object : tilesObject->Children()) {
        const ::Tile* tile = object->GetComponent<::Tile>();
        if (!tile) continue;
        const std::optional<Levels::PieceKind> piece = Levels::PieceFromName(tile->type);
        if (!piece) {
            reason = "tile \"" + object->Name() + "\" has an unknown piece \"" + tile->type + "\"";
            return std::nullopt;
        }
        const Engine::Vec2 local = object->GetTransform().LocalPosition().XY();
        // The inverse of CellCentre in local space: (3, -1) with pitch 2 gives column 1, row 0.
        // Floor rather than a plain cast keeps a tile just left of the board at column -1, where
        // Contains rejects it, instead of pulling it into column 0.
        const Levels::Cell cell{static_cast<int>(std::floor(local.x / live.pitch)),
                                  static_cast<int>(std::floor(-local.y / live.pitch))};
        if (!live.board.Contains(cell) || live.board.TileAt(cell)) {
            reason = "tile \"" + object->Name() + "\" is not alone on a cell of the board";
            return std::nullopt;
        }
        Levels::Tile model;
        model.piece = *piece;
        model.rotation = 90 * QuarterTurns(object->GetTransform().LocalEulerAngles().z);
        model.isStartTile = tile->isStartTile;
        model.isGoalTile = tile->isGoalTile;
        model.isFixed = tile->isFixed;
        model.isSolid = tile->isSolid;
        model.isRotatable = tile->isRotatable;
        model.star = CarriesStar(*object);
        const int id = live.board.AddTile(cell, model);
        if (model.star) live.starTiles.push_back(id);
    }
    return live;
}

Levels::Solution SolveForStars(const LiveBoard& live) {
    Levels::SolveRequest withStars;
    withStars.routeTiles = live.starTiles;
    Levels::Solution solution = Levels::Solve(live.board, withStars);
    // Without stars the second request would equal the first, so an unsolved result is returned as
    // it is.
    if (solution.IsSolved() || live.starTiles.empty()) return solution;
    return Levels::Solve(live.board);
}
