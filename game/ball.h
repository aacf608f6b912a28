// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Ball motion: walls, the loss of a ball, the stall nudge, the paddle bounce and the
// periodic speed-up.
#pragma once

#include "game/game_state.h"

// Where the walls turn a ball's top-left corner: further left or right than these, or
// higher than the top, and it bounces; further down than FallenOutBelow, and it is lost.
constexpr int BallLeftLimit = PlayLeft;
constexpr int BallRightLimit = PlayRight - 8; // its right edge is then past the wall
constexpr int BallTopLimit = PlayTop;

// Moves every ball in turn and, for each, runs its brick and hazard tests before the next
// ball moves. A ball lost while others remain is removed and the later ones move down.
void UpdateBalls();

// The motion of ball i up to its paddle contact. Returns false when the ball fell out and
// no ball took its place (the pass for index i ends); a ball that moved into index i is
// not moved this frame but is still nudged, meets the paddle and is returned true.
bool UpdateBall(int i);

// The paddle-bounce rule: the ball's new velocity from where its centre meets the paddle.
void BounceVelocity(Ball& ball);

// A sideways speed grown by `factor` (the product in double precision, stored as float),
// or left as it is when the grown one would step further than the largest step of 8
// pixels at SpeedFactor 1: a ball that keeps growing sideways would lower SpeedFactor for
// everything after it in the frame, and in the end overflow.
float GrowSideways(float vx, double factor);

// Once per frame, right after FrameCounter is incremented: +0.1 every 400 - 10 *
// LevelIndex frames while BallSpeed is below 3.0.
void SpeedUpBalls();
