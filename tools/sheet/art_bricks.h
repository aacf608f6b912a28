// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Brick pictures: eight plain colours, the pulsing bomb, tough, solid and armoured
// bricks, the flash countdown, the animated one-way bricks and their own shadows.
#pragma once

// The flat colour of pictured shadows: a dark shade of the level's tint.
int ShadowColour();

void DrawBricks();
