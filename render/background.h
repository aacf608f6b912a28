// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The scrolling background tile over the playfield, shaded along the top and left walls.
#pragma once

#include "gfx/sheet_layout.h"

// First sheet column of the current level's background variant (four variants side by
// side, 200 pixels wide: rows 0-199 the shaded copy, 200-399 the plain copy).
int BackgroundSheetX();
constexpr int PlainTileRow = BackgroundPlainRow;

// Paints the whole playfield at the scroll's position (ScrollBackground of game/ moves it
// before each painting).
void DrawBackground();
