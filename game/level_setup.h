// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Setting up a level: the level-choice event of each set-up pass, the level's bricks and
// scroll, and the reset of the level's play state.
#pragma once

#include "game/game_state.h"
#include "levels/level_data.h"

constexpr int LevelIntroFrames = 80;
constexpr int LaunchWaitFrames = 80;
constexpr int LaunchWaitAfterLostLife = 50;
constexpr int PaddleStartX = 112;
constexpr int PointerStartY = 100; // the pointer is warped to (PaddleX, 100)

// What one set-up pass's event asks for.
enum LevelChoiceEvent {
    LevelChoiceNone, // nothing, or an event that is dropped
    LevelChoiceQuit, // the window was closed: the program ends
};

#ifndef QUENVARIX_DRAWING
// Takes at most one pending event: Left and Right step the level within 0-24, Escape
// disarms the cheat (the pass that follows is the last), a quit request is reported.
LevelChoiceEvent TakeLevelChoiceEvent();

// The level's bricks into the working grid (counting the bricks to clear) and its scroll
// steps for the background.
void LoadLevelForPlay();

// The one ball of a fresh start, at the middle of a 32-pixel paddle at x 112.
void PlaceWaitingBall(Ball& ball);

// The ball's velocity as it waits on the paddle, for the current level and BallSpeed.
void GiveLaunchVelocity(Ball& ball);

// The level's play state from scratch: paddle, one waiting ball, bonuses, hazards,
// shots, debris, the field offsets and the timers; pending input is dropped and the
// pointer is moved over the paddle. StallCounter and FrameCounter keep counting.
void ResetLevelPlayState();
#endif
