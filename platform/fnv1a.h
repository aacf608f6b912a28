// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// 64-bit FNV-1a, the hash of the program's fingerprints (the state, the screen, a kept
// recording's bytes); integers and floats enter little-endian whatever the host, so a
// figure is the same everywhere.
#pragma once

#include <bit>
#include <cstdint>

struct Fnv1a {
    uint64_t Value = 14695981039346656037ull;
    void Byte(uint8_t b) {
        Value ^= b;
        Value *= 1099511628211ull;
    }
    void Word(uint32_t w) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<uint8_t>(w >> shift));
        }
    }
    void Int(int32_t v) { Word(static_cast<uint32_t>(v)); }
    void Float(float v) { Word(std::bit_cast<uint32_t>(v)); }
};
