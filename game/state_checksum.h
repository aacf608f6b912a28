// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A fingerprint of the program's state, for replays: two runs that agree on it (and on
// ScreenChecksum, gfx/screen_checksum.h) after every frame played the same game.
#pragma once

#include <cstdint>

#ifndef QUENVARIX_DRAWING
// 64-bit FNV-1a over GameState field by field, BrickGrid, the play-screen globals, the
// scroll state, SpeedFactor, the random seed, the mouse as last read, the options and the
// high-score table. Floats enter by their exact bits.
uint64_t StateChecksum();
#endif
