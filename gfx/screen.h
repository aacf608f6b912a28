// The screen surface and its two modes: 320 x 240 (coarse art) or 640 x 480 (fine art).
#pragma once

#include <SDL.h>

extern SDL_Surface* Screen;

constexpr int LogicalWidth = 320;
constexpr int LogicalHeight = 240;
constexpr Uint32 ScreenFlags = SDL_HWSURFACE | SDL_HWPALETTE | SDL_DOUBLEBUF;

// 1 while the screen is in the 640 x 480 mode, drawn from the fine copy of the art.
extern int ScreenHiRes;

// True when the fine copy of the art is in use.
inline bool IsHiRes() {
    return ScreenHiRes != 0;
}

// Opens the screen, 640 x 480 when hiRes is non-zero else 320 x 240, at 16 bits per pixel,
// and toggles full screen when fullScreen is non-zero. Returns the new surface, or null
// with SDL's error set.
SDL_Surface* OpenScreen(int hiRes, int fullScreen);
