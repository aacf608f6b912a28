// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Header checks of the sound files, made before a file reaches SDL_mixer: a WAV whose
// header says 0 channels or 0 Hz sends SDL 1.2's converter into unbounded recursion, and
// a file that fails is left silent, as a missing one is.
#pragma once

#include <cstddef>
#include <cstdint>

// Enough of a file's start for both checks.
constexpr size_t SoundHeadBytes = 4096;

// True when `head` (the first bytes of a file of `fileSize` bytes) is a RIFF WAVE file
// whose "fmt " chunk, lying whole in `head`, gives 1 or 2 channels and a rate from 4000
// to 192000 Hz, followed by a "data" chunk whose length fits in the file.
bool WavHeaderIsPlayable(const unsigned char* head, size_t headSize, uint64_t fileSize);

// True when `head` (the first bytes of a file of `fileSize` bytes) is a 31-sample
// tracker module with a known channel tag (at most 32 channels), a song length of 1 to 128
// positions and every pattern its table names within the file; and does not begin like
// another music format the mixer would take it for.
bool ModuleHeaderIsPlayable(const unsigned char* head, size_t headSize, uint64_t fileSize);
