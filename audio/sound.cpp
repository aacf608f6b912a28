// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "audio/sound.h"

#include "platform/platform.h"

#include <SDL_mixer.h>

// Holds one music handle and a table of effect handles indexed by SoundId. Loading fills them, and
// clearing them turns later PlayEffect and StartMusic calls into no-ops.
Mix_Music* MusicTrack = nullptr;
Mix_Chunk* SoundChunks[SoundCount] = {};

int OpenMixer() {
    if (PlatformOpenAudio(22050, AUDIO_S16MSB, 2, 4096) != 0) {
        return 1;
    }
    PlatformAllocateChannels(4);
    PlatformVolume(-1, 42);
    return 0;
}

void LoadSounds() {
    MusicTrack = PlatformLoadMusic(MusicFileName);
    for (const SoundFile& file : SoundFiles) {
        // Stored by Id rather than by row, so reordering SoundFiles cannot pair an effect with
        // another's file.
        SoundChunks[file.Id] = PlatformLoadWav(file.Path);
    }
}

void PlayEffect(SoundId sound) {
    if (SoundChunks[sound]) {
        PlatformPlayChannel(-1, SoundChunks[sound], 0);
    }
}

void StartMusic() {
    if (MusicTrack) {
        PlatformPlayMusic(MusicTrack, -1);
    }
}
void StopMusic() {
    PlatformHaltMusic();
}
void PauseMusic() {
    PlatformPauseMusic();
}
void ResumeMusic() {
    PlatformResumeMusic();
}

void ForgetSounds() {
    MusicTrack = nullptr;
    // The loop variable is a reference to the pointer, because a copy would leave the table's
    // entries set.
    for (Mix_Chunk*& chunk : SoundChunks) {
        chunk = nullptr;
    }
}
