// Ball motion: walls, the loss of a ball, the stall nudge, the paddle bounce and the
// periodic speed-up.
#pragma once

#include "game/game_state.h"

// Moves every ball in turn and, for each, runs its brick and hazard tests.
void UpdateBalls();

// The paddle-bounce rule: the ball's new velocity from where its centre meets the paddle.
void BounceVelocity(Ball& ball);

// Once per frame, right after FrameCounter is incremented: +0.1 every 400 - 10 *
// LevelIndex frames while BallSpeed is below 3.0.
void SpeedUpBalls();
