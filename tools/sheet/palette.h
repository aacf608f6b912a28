// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The sheet's 256 colours: material ramps, the tint ramp and the colour key.
#pragma once

#include <cstdint>

struct Rgb {
    uint8_t R, G, B;
};

enum RampId {
    RampSteel,
    RampGold,
    RampRed,
    RampOrange,
    RampYellow,
    RampGreen,
    RampCyan,
    RampBlue,
    RampPurple,
    RampPink,
    RampFire,
    RampNavy,
    RampGlass,
    RampCount
};

constexpr int RampLength = 16;
constexpr int IndexBlack = 0;
constexpr int IndexWhite = 1;
constexpr int TintFirst = 238;
constexpr int TintLength = 16;
constexpr int IndexKey = 255;

extern Rgb Palette[256];

// Fills Palette; the tint ramp holds its first level's colour until the game retints it.
void BuildPalette();

// Palette index of shade k (0 darkest, RampLength - 1 lightest) of a ramp; k is clamped.
int Shade(RampId ramp, int k);

// Palette index of tint-ramp entry k (0 a quarter of the tint, 15 the full tint), clamped.
int Tint(int k);

// The tint entry that shows about 60 % of the brightness of entry k: the same pixel in
// shadow.
int TintInShadow(int k);
