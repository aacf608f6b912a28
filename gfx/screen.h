// The screen surface and its two modes: 320 x 240 (coarse art) or 640 x 480 (fine art).
#pragma once

#include <SDL.h>

extern SDL_Surface* Screen;

constexpr int LogicalWidth = 320;
constexpr int LogicalHeight = 240;
constexpr Uint32 ScreenFlags = SDL_HWSURFACE | SDL_HWPALETTE | SDL_DOUBLEBUF;

// True when the fine copy of the art is in use (the HiRes option).
bool IsHiRes();

// Opens the screen in the mode the settings choose (16 bits per pixel) and toggles full
// screen when that option is on. Returns the new surface, or null with SDL's error set.
SDL_Surface* OpenScreen();
