// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The two surfaces every drawing meets: the screen the game draws on, in its mode, and the
// one 8-bit, colour-keyed sprite sheet every picture is cut from, with its colour key. The
// code that opens, loads, copies and tints them
// (screen, sprite_sheet, sheet_copies, tint) builds on this and not on one another's
// globals.
#pragma once

#include <SDL.h>

#include "gfx/sheet_layout.h"

// The game's own 16-bit 565 picture (gfx/screen.h opens it).
extern SDL_Surface* Screen;

constexpr int LogicalWidth = 320;
constexpr int LogicalHeight = 240;

// 1 while the screen is in the 640 x 480 mode, drawn from the fine copy of the art.
extern int ScreenHiRes;

// True when the fine copy of the art is in use.
inline bool IsHiRes() {
    return ScreenHiRes != 0;
}

// The sprite sheet (gfx/sprite_sheet.h loads it).
extern SDL_Surface* SpriteSheet;

constexpr int SheetMinWidth = SheetWidth;
constexpr int SheetMinHeight = SheetHeight;
constexpr Uint32 SheetColourKey = 255;
