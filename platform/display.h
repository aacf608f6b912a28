// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The display and the picture the game draws in. The game draws into its own 16-bit 565
// picture (320 x 240 or 640 x 480); the display is opened in its own pixel format, as a
// window of the picture enlarged by a whole factor, or full screen at the desktop's own
// size with the picture enlarged as far as it fits, centred on black. Presenting converts
// and enlarges the picture onto the display (platform/present.h).
#pragma once

#include <SDL.h>

#include "platform/present.h"

struct DisplayRecord {
    SDL_Surface* Picture = nullptr; // what the game draws in
    SDL_Surface* Surface = nullptr; // SDL's video surface
    PresentFormat Format;
    PresentPlacement Placement;
    bool FullScreen = false;
    int DesktopW = 0, DesktopH = 0; // 0 while unknown (SDL's dummy driver)
    bool DesktopRead = false;
    int BorderClears = 0; // presents that still clear the black border first
};

extern DisplayRecord Display;

// How the display is opened: SDL_ANYFORMAT takes the display's own pixel format, so SDL
// keeps no shadow surface of its own to convert at every flip.
constexpr Uint32 DisplayFlags = SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_ANYFORMAT;

// Opens the display for a fresh, black picture of pictureW x pictureH, as a window or full
// screen. Returns the picture, or null with SDL's error set when no video mode could be set.
SDL_Surface* OpenDisplay(int pictureW, int pictureH, bool fullScreen);

// Opens the display again, full screen or as a window, for the same picture, which keeps
// what it holds. When that mode cannot be set the previous one is opened again and the
// result is 1; -1 when neither could be set (SDL's error set); else 0.
int SetDisplayFullScreen(bool fullScreen);

// Converts and enlarges the picture onto the display, for the seam's PlatformFlip to flip
// Display.Surface: 1 when done, 0 when there is no display, -1 when it could not be locked.
int PutPictureOnDisplay();

// A pointer position on the display to picture pixels (a position outside the picture
// gives its nearest edge), and a picture position to the display.
void DisplayToPicture(int* x, int* y);
void PictureToDisplay(int* x, int* y);
