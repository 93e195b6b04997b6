// The touch moves on the board, one frame at a time: a press on a tile and a slide of the finger
// into a free side neighbour glides the tile there; a tap on a turnable tile turns it clockwise.
// It tells its caller when a move has ended, so the track can be walked.
#pragma once

#include "platform/core/Ref.h"
#include "puzzle/BoardCells.h"
#include "puzzle/LevelBoard.h"

#include <utility>

class BoardInput {
public:
    // Move states of the board.
    static constexpr int NO_MOVE = 0;
    static constexpr int MOV_RIGHT = 1;
    static constexpr int MOV_LEFT = 2;
    static constexpr int MOV_UP = 3;
    static constexpr int MOV_DOWN = 4;
    static constexpr int ROTATE = 5;

    // How a frame of input ended.
    enum class Outcome {
        None,     // no move ended
        Moved,    // a slide or a turn ended
        Refused,  // a fixed tile or a block was swiped: it shook and the refusal sounded
    };

    // Forgets any move in progress (a new board was laid).
    void Reset() { *this = BoardInput{}; }
    // One frame of input on `board`; no new move starts while the ball rolls or after the win.
    Outcome Update(LevelBoard& board, bool goalAchieved);

    int BoardState() const { return _boardState; }
    // Cell indices of the picked tile and of the cell under the finger, as the cell rule below
    // counts them.
    int TileX() const { return _tileX; }
    int TileY() const { return _tileY; }
    int MoveToX() const { return _moveToX; }
    int MoveToY() const { return _moveToY; }

private:
    // The tile under the pointer, or null; also updates the picked tile's indices.
    Engine::GameObject* GetTileClicked(const LevelBoard& board);
    // Starts a slide when the held pointer is over a free side neighbour of the picked tile.
    void CheckClickPosition(LevelBoard& board);
    // Advances the slide by one frame; true when it has arrived.
    bool MoveTile(LevelBoard& board, Engine::GameObject& tile);
    // True when no tile is turning any more.
    static bool TurnsEnded(const LevelBoard& board);
    std::pair<int, int> CellIndex(const LevelBoard& board, Engine::Vec3 world) const;
    static Engine::GameObject* PointerHit(const LevelBoard& board);

    int _boardState = NO_MOVE;
    bool _startSwipe = false;
    Engine::Ref<Engine::GameObject> _targetTile;
    int _tileX = 0;
    int _tileY = 0;
    int _moveToX = 0;
    int _moveToY = 0;
    Engine::Vec3 _targetPosition;
    BoardCell _slideFrom;
    BoardCell _slideTo;
};
