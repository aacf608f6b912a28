// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The one 8-bit, colour-keyed image every picture is cut from.
#pragma once

#include <SDL.h>

#include "gfx/surfaces.h"

// Reads the sheet from a BMP file and sets its colour key. A file that loads but is not
// an 8-bit palettized image of at least 1440 x 720 is refused: the result is null and
// SDL's error text says why. Needs no screen.
SDL_Surface* ReadSheetFile(const char* path);

// ReadSheetFile, and a loaded sheet gets its screen-format copy (gfx/sheet_copies.h).
SDL_Surface* LoadSpriteSheet(const char* path);
