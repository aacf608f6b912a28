// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The window's own icon, for the task bar: the ball, as on the desktop icons.
#pragma once

#include <SDL.h>

// Gives the window the ball of sheet's fine copy, enlarged to 32 x 32, the colour key
// transparent. Allocates: call it when the screen opens, never in play.
void SetWindowIcon(SDL_Surface* sheet);
