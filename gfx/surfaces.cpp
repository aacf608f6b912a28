// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/surfaces.h"

SDL_Surface* Screen = nullptr;
int ScreenHiRes = 0;
SDL_Surface* SpriteSheet = nullptr;
