// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The paddle: the player's steering from the mouse, the launch wait, the left button,
// the wall clamp, and the release of balls held by the sticky paddle.
#pragma once

constexpr int PaddleLeftLimit = 16;
constexpr int ExitDoorReach = 248; // the paddle leaves through the open door at 248 - w
constexpr int ExitDoorPoints = 100;
constexpr int GunMountedStep = 9; // the gun shows frames 0, 0, 1, 1, 1, 2 as it mounts, then 3

// The right limit of the paddle's left edge at the current width: its right edge at the wall.
int PaddleRightLimit();

// The paddle takes part in the frame (drawn, and its counters run) while the game is not
// over.
bool PaddleInPlay();

// The steps: the drawing sees none of them.
#ifndef QUENVARIX_DRAWING
// Before the level banner has run out the paddle stays; afterwards the pointer places it
// within the walls (the door does not count here).
void PreClampPaddle();

// Every live ball sits on the paddle at its hold offset while the launch wait runs.
void HoldWaitingBalls();

// The player's paddle follows the pointer x; with the exit door open it may pass the
// right limit, and beyond 248 - w it leaves through the door and the level is won.
void SteerPlayerPaddle();

// The left button held: releases held balls on a sticky paddle, else fires the gun.
void UseLeftButton();

// The paddle never passes the right wall while the exit door is closed.
void ClampPaddleToWall();

// The paddle's left edge at most at PaddleRightLimit(), whatever the door.
void LimitPaddleToRightWall();

// Before the paddle is drawn: an exploding paddle is kept left of the right wall.
void LimitExplodingPaddle();

// After the paddle is drawn: the explosion's step, or the gun's mounting and the width's
// change of 2 toward PaddleTargetWidth.
void AdvancePaddleCounters();

// The recoil of a catch settles by one a frame, at the start of the drawing.
void SettlePaddleDip();

// Every held ball leaves the paddle with the velocity of a paddle bounce at its X.
void ReleaseHeldBalls();
#endif
