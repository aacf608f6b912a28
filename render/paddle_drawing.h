// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The paddle: its two halves (or its explosion) and the gun turret on it.
#pragma once

// The paddle at height py. Called only while the game is not over.
void DrawPaddle(int py);

// Where the paddle is drawn: a quarter of its recoil lower than it stands.
int PaddleDrawnY();

// The balls and their shadows are shown with the paddle, and not while it explodes.
bool BallsShown();
