// One tile of a board: its identity, piece, rotation and the flags the game reads. The id
// stays with the tile when it slides or turns, which is how a star rides on its tile.
#pragma once

#include "levels/Piece.h"

namespace Levels {

struct Tile {
    int id = -1;                 // index in Board::Tiles(); assigned by Board::AddTile
    PieceKind piece = PieceKind::Block;
    int rotation = 0;            // degrees, 0/90/180/270, counterclockwise positive
    bool isStartTile = false;
    bool isGoalTile = false;
    bool isFixed = false;        // never slides (start, goal and blocks always are)
    bool isSolid = false;        // a block: no track ends
    bool isRotatable = false;    // a tap turns it a quarter turn clockwise, fixed or not
    bool star = false;           // carries a collectable star at its centre

    // The set of end bits at the current rotation.
    uint8_t Ends() const { return EndMask(piece, rotation); }
    friend bool operator==(const Tile&, const Tile&) = default;
};

// A tile of `piece` at `rotation` with the flags that piece always has: start, goal and block
// tiles are fixed, blocks are solid; track pieces start mobile and not rotatable.
Tile MakeTile(PieceKind piece, int rotation);

}  // namespace Levels
