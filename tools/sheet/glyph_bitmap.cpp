// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/glyph_bitmap.h"

#include "tools/sheet/font_data.h"

namespace {

// Every glyph mask starts here. Each of the h rows must hold at least w characters, which is not
// checked; a character other than '#' or '+' counts as empty.
Bitmap FromRows(const char* const* rows, int w, int h) {
    Bitmap b;
    b.W = w;
    b.H = h;
    b.Bits.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            char c = rows[y][x];
            b.Bits[size_t(y) * w + x] = c == '#' ? 1 : (c == '+' ? 2 : 0);
        }
    }
    return b;
}

} // namespace

Bitmap Scale2x(const Bitmap& in) {
    Bitmap out;
    out.W = in.W * 2;
    out.H = in.H * 2;
    out.Bits.assign(size_t(out.W) * out.H, 0);
    for (int y = 0; y < in.H; ++y) {
        for (int x = 0; x < in.W; ++x) {
            int e = in.Ink(x, y);
            // Ink gives 0 outside the mask, so border pixels see empty neighbours and need no
            // special case.
            int b = in.Ink(x, y - 1), d = in.Ink(x - 1, y), f = in.Ink(x + 1, y),
                h = in.Ink(x, y + 1);
            int e0 = e, e1 = e, e2 = e, e3 = e;
            // Where two opposite neighbours are equal, as along a straight stroke, the pixel
            // becomes a plain 2 x 2 block.
            if (b != h && d != f) {
                // e0 to e3 are top left, top right, bottom left and bottom right. An inked corner
                // with b = d = 0 and f = h = 1 loses only e0, which rounds it.
                e0 = d == b ? d : e;
                e1 = b == f ? f : e;
                e2 = d == h ? d : e;
                e3 = h == f ? f : e;
            }
            out.Bits[size_t(2 * y) * out.W + 2 * x] = uint8_t(e0);
            out.Bits[size_t(2 * y) * out.W + 2 * x + 1] = uint8_t(e1);
            out.Bits[size_t(2 * y + 1) * out.W + 2 * x] = uint8_t(e2);
            out.Bits[size_t(2 * y + 1) * out.W + 2 * x + 1] = uint8_t(e3);
        }
    }
    return out;
}

Bitmap Double(const Bitmap& in) {
    Bitmap out;
    out.W = in.W * 2;
    out.H = in.H * 2;
    out.Bits.assign(size_t(out.W) * out.H, 0);
    for (int y = 0; y < out.H; ++y) {
        for (int x = 0; x < out.W; ++x) {
            out.Bits[size_t(y) * out.W + x] = uint8_t(in.Ink(x / 2, y / 2));
        }
    }
    return out;
}

// Levels above 2 act as 2. The index g is not checked, so a -1 from GlyphOf must be caught by the
// caller.
Bitmap GlyphBitmap(int g, int level) {
    if (level == 0) {
        return FromRows(TinyGlyphs[g], TinyWidth, TinyHeight);
    }
    Bitmap b = FromRows(MediumGlyphs[g], MediumWidth, MediumHeight);
    return level >= 2 ? Scale2x(b) : b;
}

Bitmap TinyGlyphBitmap(int g, int scale) {
    Bitmap b = FromRows(TinyGlyphs[g], TinyWidth, TinyHeight);
    return scale >= 2 ? Double(b) : b;
}

int GlyphOf(char c) {
    // Lower-case letters lie above 92 and so have no glyph; 'A' (65) gives 33.
    if (c < 32 || c > 92) {
        return -1;
    }
    return c - 32;
}
