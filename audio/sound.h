// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The mixer, the music module and the eleven sound effects.
#pragma once

#include "audio/sound_names.h"

// The mixer's handles, by name only: the game's rules that play sounds see no SDL type.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

extern Mix_Music* MusicTrack;
extern Mix_Chunk* SoundChunks[SoundCount];

// 22050 Hz, signed 16-bit big-endian, stereo, 4096-frame buffer; then four channels at
// volume 42 of 128. Returns 0, or 1 when the audio device cannot be opened.
int OpenMixer();

// Loads the music and the effects; a file that fails to load stays null and silent.
void LoadSounds();

// Plays an effect once on the first free channel. The effects option is checked by the
// callers (PlaySound in game/ for gameplay; the options screen's confirmation plays always).
void PlayEffect(SoundId sound);

// Forgets the loaded music and effects (they were never freed: the process owns them).
void ForgetSounds();

void StartMusic(); // from the start of the module, looping for ever
void StopMusic();
void PauseMusic();
void ResumeMusic();
