// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Screen positions from the float coordinates of balls, the capsule and debris.
//
// A ball can drift very far from the playfield (many stall nudges or hazard rebounds);
// converting such a coordinate to int would be undefined, and one that fits an int but
// not the 16-bit blit rectangle would wrap back onto the screen. An object whose
// coordinate lies beyond what the rectangle holds at either resolution (doubled, plus the
// few pixels of a shadow's offset) is not drawn.
#pragma once

constexpr float DrawableLimit = 16000.0f;

// Guard: a coordinate far out (or NaN) would be undefined as an int, or wrap onto the screen.
inline bool Drawable(float v) {
    return v >= -DrawableLimit && v <= DrawableLimit;
}

// int(v + offset) with the sum formed in double precision, as the drawing formulas write
// it; v must be Drawable.
inline int TruncatedPlus(float v, double offset) {
    return static_cast<int>(static_cast<double>(v) + offset);
}
