// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Hazards: the gate in the top wall, waves of up to three, their movement, and the
// contacts with balls, shots and the paddle that destroy them.
#pragma once

#include <cstdint>

constexpr int32_t HazardExplosionFrames = 24;
constexpr int32_t GateX = 112; // hazards drop in here, at the middle of the top wall
constexpr int32_t GateOpen = 16;

#ifndef QUENVARIX_DRAWING
// Ball i against every live hazard: a touch rebounds the ball (unless PowerBall) and
// destroys the hazard.
void CollideBallWithHazards(int ball);

// True when the 8 x 8 box of a shot at (x, y) touches the hazard in slot i.
bool ShotTouchesHazard(int x, int y, int slot);

// Removes the hazard in slot i: explosion, sound, 50 points, maybe the next countdown.
void DestroyHazard(int slot);

// The intact paddle destroys every hazard it touches; it takes no harm.
void CollidePaddleWithHazards();

// Counts down to the gate's opening, opens and closes it, and spawns a wave of up to
// three hazards through it.
void UpdateHazardGate();

// One pixel per frame for every live hazard: the drop through the gate, then straight
// lines that turn where a brick or a wall stops them.
void MoveHazards();

// The explosions held in the slots beyond the live hazards run one frame on, right after
// they are drawn.
void AdvanceHazardExplosions();
#endif
