// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Preloaded into the real binary by the launcher test: a machine with no sound device.
// Opening the mixer fails as SDL fails there, except on SDL's dummy audio driver, which
// needs no device.
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::strcmp(driver, "dummy") != 0) {
        SDL_SetError("No available audio device");
        return -1;
    }
    using OpenFn = int (*)(int, Uint16, int, int);
    auto real = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "Mix_OpenAudio"));
    return real(frequency, format, channels, chunkSize);
}
