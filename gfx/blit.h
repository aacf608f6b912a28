// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The two ways a picture is copied from a sheet to the screen.
#pragma once

#include <SDL.h>

// Copies the w x h rectangle at (sx, sy) of src to screen pixel (x, y), unscaled.
void BlitDirect(SDL_Surface* src, int x, int y, int w, int h, int sx, int sy);

// The same copy in logical units: at 640 x 480 from the fine copy at twice the
// coordinates, at 320 x 240 from the coarse copy 480 sheet rows lower.
void BlitScaled(SDL_Surface* src, int x, int y, int w, int h, int sx, int sy);
