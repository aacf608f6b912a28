// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Falling debris of destroyed bricks, its catch with the combo, and the score markers.
#pragma once

#include "game/game_state.h"

#include <cstdint>

constexpr int32_t LongestCombo = 9;
constexpr int32_t MarkerSteps = 10; // a new score marker's MarkerStep
constexpr int32_t DeepestDip = 25;

#ifndef QUENVARIX_DRAWING
// The piece a destroyed brick of code 1-9 lets fall: a bomb piece for the bomb brick,
// else a brick piece of its colour.
DebrisPiece BrickDebris(int x, float y, float vy, int32_t brickCode);

// A destroyed brick's piece at its cell corner, when the table has room.
void AddDebris(int x, float y, float vy, int32_t brickCode);

// The paddle catches pieces for 10 points times the combo; a bomb piece destroys it.
void CatchDebris();

// Pieces accelerate downward and fall out at the bottom; score markers rise and expire.
void MoveDebris();

// The score markers count down right after they are drawn: one step on every odd frame,
// and a marker that has shown its last glyph column expires.
void AdvanceScoreMarkers();
#endif
