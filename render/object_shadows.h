// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The shadows of everything that moves, drawn onto the background before the bricks.
#pragma once

// The falling capsule's shadow, 8 right and 4 down.
void DrawCapsuleShadow();

// The balls' shadows and the paddle's, cut like the paddle; py is the paddle's height.
void DrawBallAndPaddleShadows(int py);

// The live hazards' shadows, once they are below the gate (Y above 12).
void DrawHazardShadows();

// Falling pieces (not score markers) cast the shaded background tile onto the
// background where they fall, following the tiling's own rule at each resolution.
void DrawDebrisShadows();
