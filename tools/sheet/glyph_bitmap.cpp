#include "tools/sheet/glyph_bitmap.h"

#include "tools/sheet/font_data.h"

Bitmap Scale2x(const Bitmap& in) {
    Bitmap out;
    out.W = in.W * 2;
    out.H = in.H * 2;
    out.Bits.assign(size_t(out.W) * out.H, 0);
    for (int y = 0; y < in.H; ++y) {
        for (int x = 0; x < in.W; ++x) {
            bool e = in.At(x, y);
            bool b = in.At(x, y - 1), d = in.At(x - 1, y), f = in.At(x + 1, y), h = in.At(x, y + 1);
            bool e0 = e, e1 = e, e2 = e, e3 = e;
            // Corners only gain ink: strokes keep their full width where they meet at a
            // diagonal, and the inner corners of the steps are filled in.
            if (b != h && d != f && !e) {
                e0 = d == b && d;
                e1 = b == f && f;
                e2 = d == h && d;
                e3 = h == f && f;
            }
            out.Bits[size_t(2 * y) * out.W + 2 * x] = e0;
            out.Bits[size_t(2 * y) * out.W + 2 * x + 1] = e1;
            out.Bits[size_t(2 * y + 1) * out.W + 2 * x] = e2;
            out.Bits[size_t(2 * y + 1) * out.W + 2 * x + 1] = e3;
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
            out.Bits[size_t(y) * out.W + x] = in.At(x / 2, y / 2);
        }
    }
    return out;
}

Bitmap GlyphBitmap(int g, int level) {
    Bitmap b;
    b.W = TinyWidth;
    b.H = TinyHeight;
    b.Bits.assign(size_t(b.W) * b.H, 0);
    for (int y = 0; y < TinyHeight; ++y) {
        for (int x = 0; x < TinyWidth; ++x) {
            b.Bits[size_t(y) * b.W + x] = TinyGlyphs[g][y][x] == '#';
        }
    }
    // The middle size keeps the drawn corners square; the large size then smooths the
    // diagonals of the middle one.
    if (level >= 1) {
        b = Double(b);
    }
    if (level >= 2) {
        b = Scale2x(b);
    }
    return b;
}

int GlyphOf(char c) {
    if (c < 32 || c > 92) {
        return -1;
    }
    return c - 32;
}
