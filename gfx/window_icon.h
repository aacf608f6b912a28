// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The window's own icon, for the task bar: the ball, as on the desktop icons.
#pragma once

#include <SDL.h>

// Gives the window the ball of sheet's fine copy, enlarged to 32 x 32, the colour key
// transparent. SDL 1.2 takes the icon only before a video mode is set: call it before the
// screen opens, never in play (it allocates).
void SetWindowIcon(SDL_Surface* sheet);

// The same from the sheet file at path, read for the icon alone, before the first video
// mode (the sheet itself is loaded later). A file that cannot be read gives no icon and
// leaves SDL's error text empty; the sheet's own load reports it.
void SetWindowIconFromSheetFile(const char* path);
