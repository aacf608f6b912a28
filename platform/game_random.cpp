// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/game_random.h"

uint32_t writable::GameRandomSeed = 1999;

void SeedGameRandom(uint32_t seed) {
    GameRandomSeed = seed;
}

int32_t GameRandom() {
    GameRandomSeed = GameRandomSeed * 1103515245u + 12345u;
    return static_cast<int32_t>(GameRandomSeed % 2147483647u);
}
