// Glyph shapes at three sizes: the hand-drawn 3 x 5 letters and their doubling (6 x 10)
// and the edge-smoothing Scale2x of that (12 x 20).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Bitmap {
    int W = 0, H = 0;
    std::vector<uint8_t> Bits;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < W && y < H && Bits[size_t(y) * W + x] != 0;
    }
};

// Scale2x in its filling form: each pixel becomes four, and an empty pixel's corner takes
// ink where the two neighbours beside that corner are ink, so diagonals come out smooth
// instead of stepped.
Bitmap Scale2x(const Bitmap& in);

// Each pixel becomes a 2 x 2 block.
Bitmap Double(const Bitmap& in);

// Glyph g (0-60) at level 0 (3 x 5), 1 (6 x 10) or 2 (12 x 20).
Bitmap GlyphBitmap(int g, int level);

// Glyph index of a character, or -1 outside codes 32-92.
int GlyphOf(char c);
