// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What every test of a ball's motion shares: the walls' limits for its top-left corner and
// the largest step it may make in one frame, and the sideways growth kept under it.
#pragma once

#include "game/game_state.h"

// Where the walls turn a ball's top-left corner: further left or right than these, or
// higher than the top, and it bounces; further down than FallenOutBelow, and it is lost.
constexpr int BallLeftLimit = PlayLeft;
constexpr int BallRightLimit = PlayRight - 8; // its right edge is then past the wall
constexpr int BallTopLimit = PlayTop;

// The largest step of a ball in one frame, in pixels along either axis.
constexpr float LargestBallStep = 8.0f;

// A sideways speed grown by `factor` (the product in double precision, stored as float),
// or left as it is when the grown one would step further than the largest step of 8
// pixels at SpeedFactor 1: a ball that keeps growing sideways would lower SpeedFactor for
// everything after it in the frame, and in the end overflow.
float GrowSideways(float vx, double factor);
