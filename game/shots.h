// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Gun shots: firing from the paddle and the flight up to the first brick or hazard.
#pragma once

constexpr float ShotDebrisSpeed = -1.5f; // a shot's broken brick falls from an upward start

#ifndef QUENVARIX_DRAWING
// Fires one shot from the paddle, offset by the jitter, if the gun allows one now: fewer
// than 16 in flight and the previous one risen to y 191.
void FireShot(int jitter);

// Moves every shot up; a shot is used up by the first brick it reaches, by the hazards it
// touches, or by the top wall.
void UpdateShots();
#endif
