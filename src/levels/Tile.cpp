/*
 * Builds a tile whose flags follow from its piece, leaving the id at -1 and star and isRotatable
 * false for the caller.
 */
#include "levels/Tile.h"

namespace Levels {

Tile MakeTile(PieceKind piece, int rotation) {
    Tile tile;
    tile.piece = piece;
    tile.rotation = NormalizeRotation(rotation);
    tile.isStartTile = piece == PieceKind::Start;
    tile.isGoalTile = piece == PieceKind::Goal;
    tile.isSolid = piece == PieceKind::Block;
    tile.isFixed = piece == PieceKind::Start || piece == PieceKind::Goal || piece == PieceKind::Block;
    return tile;
}

}  // namespace Levels
