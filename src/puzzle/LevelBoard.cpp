/*
 * Answers whether the ball is rolling from its script; no ball means false.
 */
#include "puzzle/LevelBoard.h"

#include "puzzle/Ball.h"

bool LevelBoard::BallMoving() const {
    const Ball* rolling = ballScript.Get();
    return rolling && rolling->move;
}
