// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The screen the game draws on and its two modes: 320 x 240 (coarse art) or 640 x 480
// (fine art). It is the game's own 16-bit 565 picture; the seam presents it on the display
// (platform/display.h), enlarged to the window or to full screen.
#pragma once

#include <SDL.h>

#include "gfx/surfaces.h"

// Opens the screen, 640 x 480 when hiRes is non-zero else 320 x 240, black, shown full
// screen when fullScreen is non-zero, else in a window. Returns the new surface, or null
// with SDL's error set.
SDL_Surface* OpenScreen(int hiRes, int fullScreen);

// Shows the screen full screen when fullScreen is non-zero, else in a window, keeping what
// it holds. Returns 0 when done, 1 when that could not be set and the screen stays as it
// was, -1 when no display could be opened at all (SDL's error set).
int ShowFullScreen(int fullScreen);
