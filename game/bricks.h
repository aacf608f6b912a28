// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// What each brick code does when a ball or a shot hits it, and how a ball finds the
// bricks it touches.
#pragma once

#include "game/game_state.h"

#include <cstdint>

// One brick a ball touched: the code as read during the test, before any hit was applied.
struct BrickHit {
    int32_t Code;
    int32_t Column;
    int32_t Row;
};

// The hits of one ball in one frame: a vertical and a horizontal one, or one corner hit.
struct HitList {
    int32_t Count;
    int32_t Direction; // +1 when the ball was moving down before any deflection, else -1
    BrickHit Hits[2];
};

#ifndef QUENVARIX_DRAWING
// Finds the bricks the ball touches this frame, deflects it off them and lists them in
// test order. A ball whose probe cells leave the grid is not tested (the list is empty).
// Does not change BrickGrid.
void CollideBallWithBricks(Ball& ball, HitList& hits);

// Applies the listed hits in order: strikes, breaks, sounds, points and capsule attempts.
void ResolveBrickHits(const HitList& hits);

// The non-destroying hit of a code of 10 or more (10 -> 19, 20 -> 29, 40 -> 69, 60 -> 59,
// 50 -> 49; other codes unchanged).
void StrikeBrick(int row, int column);

// Destroys a code 1-9 brick: the cell empties, BricksLeft - 1, 10 points, and a debris
// piece of the brick's code falls from the cell's corner with the given speed when the
// debris table has room. A cell holding any other code is left alone.
void BreakBrick(int row, int column, float debrisSpeed);

// The flash codes count down one step a frame, right after the brick field is drawn: each
// nearer its resting code, the last flash of a tough or armoured brick becoming the plain
// brick it ends as. Resting codes, empty cells and negative codes stay.
void AdvanceBrickCountdowns();
#endif
