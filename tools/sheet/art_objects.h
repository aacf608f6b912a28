// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Moving things: ball spin and power frames, paddle strip, gun mount, shot, capsule bodies
// and rolling labels, and the pictured shadows of ball, paddle and capsule.
#pragma once

void DrawBall();
void DrawPaddle();
void DrawGun();
void DrawCapsules();
