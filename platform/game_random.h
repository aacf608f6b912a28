// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The game's random numbers: a 32-bit linear congruential generator.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

QUENVARIX_GAME_GLOBAL(uint32_t, GameRandomSeed);

void SeedGameRandom(uint32_t seed);

// seed = seed * 1103515245 + 12345 (mod 2^32); returns the seed modulo 2147483647.
int32_t GameRandom();
