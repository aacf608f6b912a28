// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Reading little-endian fields: of the file headers checked before loading, and of the
// game log.
#pragma once

#include <cstdint>

// The unsigned value of the `bytes` bytes at `at`, least significant first.
inline uint32_t ReadLittle(const unsigned char* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; i--) {
        value = (value << 8) | at[i];
    }
    return value;
}
