// The path judge: walks the track from the start tile the way the game does after every move
// and says whether it reaches the goal unbroken. Works on end masks per cell, so the board
// model and the solver's packed states share one set of rules.
#pragma once

#include "levels/Board.h"

#include <span>
#include <vector>

namespace Levels {

enum class WalkOutcome : uint8_t {
    Complete,             // the walk reached a tile with no further end (the goal)
    NoStartTile,          // the board has no start tile
    StartTouchesNothing,  // the start tile's end faces no neighbour's end
    Broken,               // a tile on the way has an end that touches nothing, or the walk came back
};

struct Walk {
    WalkOutcome outcome = WalkOutcome::NoStartTile;
    // The cells walked, start first; on Complete it ends with the goal. The ball rolls through
    // these cells' centres in this order.
    std::vector<Cell> route;

    bool IsComplete() const { return outcome == WalkOutcome::Complete; }
};

// Walks a grid given its end bits per cell (row-major, `columns` x rows) from `start`.
// Two ends touch when side neighbours have ends facing each other across their shared edge.
// Every tile reached must have all its ends touching; the walk leaves through the end it did
// not enter by and completes on a tile whose only end is the one it entered by. A walk that
// comes back to a cell it has passed is broken: consistent ends cannot form such a loop, but
// the guard keeps a damaged board from walking forever.
Walk WalkTrack(int columns, std::span<const uint8_t> ends, Cell start);

// Walks `board` from its start tile (the last one flagged, as in the game).
Walk WalkBoard(const Board& board);

}  // namespace Levels
