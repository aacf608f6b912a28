// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A copy of the sprite sheet in the screen's 16-bit pixel format, so that a blit copies
// screen pixels instead of converting every sheet pixel through the palette.
//
// The copy shows the sheet as it stood when it was built: its pixels, its palette (the
// tint) and the screen's format. A blit uses it only while all of that still holds for
// the surface it is asked to read; otherwise it reads the 8-bit sheet, so a stale copy is
// never drawn. Palette changes and a replaced sheet are noticed by themselves (SDL stamps
// every new surface and every palette change with a fresh format version); code that
// writes sheet pixels directly must call DropSheetCopies (or BuildSheetCopies) after it.
//
// In the copy the sheet's transparent pixels hold a 16-bit key value that no other palette
// entry converts to, so transparency stays exact. A rectangle without transparent pixels
// (the background tiles, for one) is copied row by row; one with them pixel by pixel,
// skipping the key. The copy is drawn by its own loops: SDL's copying blit streams past
// the cache and is slower than the conversion for pieces this small.
#pragma once

#include <SDL.h>

#include <cstddef>

// Builds the copy of sheet (an 8-bit, colour-keyed surface) for the current screen, or
// drops it when there is no 16-bit screen to build it for.
void BuildSheetCopies(SDL_Surface* sheet);

// Forgets the copy: blits read the 8-bit sheet until the next BuildSheetCopies.
void DropSheetCopies();

// True when the copy was built from sheet as it is now (the same surface, pixels,
// palette and colour key), whatever the screen's format.
bool SheetCopiesMatch(const SDL_Surface* sheet);

// Brings the copy up to date after a palette change of sheet, provided it matched sheet
// just before that change: only the colours are converted again, the pixels being known.
void RetintSheetCopies(SDL_Surface* sheet);

// Rebuilds the copy for SpriteSheet if it was built from it as it is now: called once the
// screen has been reopened, whose pixel format may have changed.
void RefreshSheetCopiesForScreen();

// Draws the rectangle from of src at screen position to, exactly as SDL_UpperBlit would
// from the 8-bit sheet, when the copy is current for src and the screen: returns true.
// Returns false, drawing nothing, when the blit must read src itself.
bool BlitSheetCopy(SDL_Surface* src, const SDL_Rect& from, const SDL_Rect& to);

// The memory the copy holds, in bytes: its pixels, the table of transparent blocks and
// the runs of ramp pixels.
std::size_t SheetCopyBytes();
