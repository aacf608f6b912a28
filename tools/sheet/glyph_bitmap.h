// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Glyph shapes at three sizes: the hand-drawn 3 x 5 letters, the hand-drawn 7 x 10 letters
// and the edge-smoothing Scale2x of those (14 x 20).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A glyph mask: 0 empty, 1 ink, 2 half-lit ink (anti-aliasing of the smallest letters).
struct Bitmap {
    int W = 0, H = 0;
    std::vector<uint8_t> Bits;
    int Ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < W && y < H ? Bits[size_t(y) * W + x] : 0;
    }
    bool At(int x, int y) const { return Ink(x, y) != 0; }
};

// Scale2x (EPX): each pixel becomes four, and a corner takes the colour of the two
// neighbours beside it where they agree and the other two do not, so diagonal steps come
// out as smooth slopes and square corners are rounded off.
Bitmap Scale2x(const Bitmap& in);

// Each pixel becomes a 2 x 2 block.
Bitmap Double(const Bitmap& in);

// Glyph g (0-60) at level 0 (3 x 5), 1 (7 x 11: capitals 10 tall and a descender row) or 2
// (14 x 22, Scale2x of level 1).
Bitmap GlyphBitmap(int g, int level);

// The 3 x 5 glyph g drawn at scale 1 or, doubled, at scale 2: the small letters of
// capsule labels and score markers, the same shape in both copies.
Bitmap TinyGlyphBitmap(int g, int scale);

// Glyph index of a character, or -1 outside codes 32-92.
int GlyphOf(char c);
