// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The brick field: every non-empty cell of BrickGrid with its drop shadow.
#pragma once

// Draws the field, columns left to right, each from the top row down. The flash codes
// are counted down by the game (AdvanceBrickCountdowns), once the field is drawn.
void DrawBrickField();
