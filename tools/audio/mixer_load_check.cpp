// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Loads the module and every effect through SDL_mixer, the way the game does, and fails
// when any of them does not load. Arguments: the directory that holds "data/", and
// optionally how many milliseconds of music to play before stopping.
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>

#include "audio/sound_names.h"

int main(int argc, char** argv) {
    const char* dir = argc > 1 ? argv[1] : ".";
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16MSB, 2, 4096) != 0) {
        std::printf("cannot open audio: %s\n", SDL_GetError());
        return 1;
    }
    int failures = 0;
    char path[512];
    std::snprintf(path, sizeof path, "%s/%s", dir, MusicFileName);
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music || Mix_PlayMusic(music, -1) != 0) {
        std::printf("%s: %s\n", path, Mix_GetError());
        failures++;
    }
    for (const SoundFile& file : SoundFiles) {
        std::snprintf(path, sizeof path, "%s/%s", dir, file.Path);
        Mix_Chunk* chunk = Mix_LoadWAV(path);
        if (!chunk) {
            std::printf("%s: %s\n", path, Mix_GetError());
            failures++;
        } else {
            Mix_FreeChunk(chunk);
        }
    }
    if (music) {
        SDL_Delay(argc > 2 ? std::atoi(argv[2]) : 0);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
    std::printf("%d of %d files failed to load\n", failures, SoundCount + 1);
    return failures ? 1 : 0;
}
