// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Preloaded into the real binary by its tests: logs every video-mode request, every
// full-screen toggle and every window icon given to the file named by QUENVARIX_VIDEO_LOG,
// then calls SDL's own.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

static void Log(const char* line) {
    const char* path = std::getenv("QUENVARIX_VIDEO_LOG");
    if (!path) {
        return;
    }
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fputs(line, file);
        std::fclose(file);
    }
}

extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    using Real = SDL_Surface* (*)(int, int, int, Uint32);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    char line[80];
    std::snprintf(line, sizeof line, "mode %dx%d %d 0x%x\n", width, height, bpp, flags);
    Log(line);
    return real(width, height, bpp, flags);
}

extern "C" int SDL_WM_ToggleFullScreen(SDL_Surface* surface) {
    using Real = int (*)(SDL_Surface*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_WM_ToggleFullScreen"));
    Log("toggle-fullscreen\n");
    return real(surface);
}

extern "C" void SDL_WM_SetIcon(SDL_Surface* icon, Uint8* mask) {
    using Real = void (*)(SDL_Surface*, Uint8*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_WM_SetIcon"));
    char line[80];
    std::snprintf(line, sizeof line, "icon %dx%d\n", icon ? icon->w : 0, icon ? icon->h : 0);
    Log(line);
    real(icon, mask);
}
