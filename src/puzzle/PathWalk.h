// The path check after every move: walks the track from the start tile through the track ends
// that touch, and sets the ball rolling along it when it reaches the goal. Each walk decides
// afresh which tiles are connected; after the win the unconnected ones fall.
#pragma once

#include "puzzle/LevelBoard.h"

class PathWalk {
public:
    // Forgets the walks of an earlier board.
    void Reset() { *this = PathWalk{}; }
    // Walks the track of `board` once (nothing after the win).
    void Check(LevelBoard& board, bool goalAchieved);
    // A walk that failed while tiles were still growing in runs again once they have all
    // appeared: their track ends were too small to touch. Call once per frame with no move going.
    void RecheckWhenGrown(LevelBoard& board, bool goalAchieved);
    // True while a walk has found a path the ball has not yet started on.
    bool Checking() const { return _checking; }

private:
    void WalkFrom(LevelBoard& board, Engine::GameObject* previousTile, Engine::GameObject* currentTile);
    // Ends a walk that found no complete path.
    void Break(LevelBoard& board);
    static bool BoardGrown(const LevelBoard& board);

    bool _checking = false;
    bool _recheckWhenGrown = false;
};
