// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Preloaded into the real binary by the memory check: counts the frames it presents and
// notes every change of the mouse cursor's visibility, which tells the front end (cursor
// shown every frame) from a game (cursor hidden when it starts). Lines go to the file
// named by QUENVARIX_FRAME_LOG: "cursor <0|1> <frame>" on a change and "frames <n>"
// every 50 frames.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

static long Frames = 0;
static int Cursor = -1;

static void Log(const char* format, long a, long b) {
    const char* path = std::getenv("QUENVARIX_FRAME_LOG");
    if (!path) {
        return;
    }
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, format, a, b);
        std::fclose(file);
    }
}

extern "C" int SDL_Flip(SDL_Surface* screen) {
    using Real = int (*)(SDL_Surface*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_Flip"));
    Frames++;
    if (Frames % 50 == 0) {
        Log("frames %ld\n", Frames, 0);
    }
    return real(screen);
}

extern "C" int SDL_ShowCursor(int toggle) {
    using Real = int (*)(int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_ShowCursor"));
    if (toggle >= 0 && toggle != Cursor) {
        Cursor = toggle;
        Log("cursor %ld %ld\n", toggle, Frames);
    }
    return real(toggle);
}
