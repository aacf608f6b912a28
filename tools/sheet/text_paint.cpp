// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/text_paint.h"

#include "tools/sheet/glyph_bitmap.h"
#include "tools/sheet/palette.h"

#include <cstring>

// Paints a string glyph by glyph, choosing a colour for each sheet pixel from the letter's bitmap
// and its neighbouring bits. Characters without a glyph are skipped but still advance the
// position. Letter pixels are tested first, so a rim or shadow never covers its own letter.
void PaintText(const Pen& pen, const char* text, int lx, int ly, TextStyle style) {
    int s = pen.Scale;
    int n = int(std::strlen(text));
    for (int c = 0; c < n; ++c) {
        int g = GlyphOf(text[c]);
        if (g < 0) {
            continue;
        }
        Bitmap b = GlyphBitmap(g, s);
        int ox = pen.OriginX + (lx + 8 * c) * s, oy = pen.OriginY + ly * s;
        // The area is one sheet pixel larger on each side to make room for the rim, hence the
        // shift by one back to bitmap coordinates.
        PaintSheet(ox - 1, oy - 1, b.W + 2, b.H + 2, [&](int i, int j) {
            int x = i - 1, y = j - 1;
            if (b.At(x, y)) {
                // Integer division steps k from 12 in the top row down to 7 at the bottom, so
                // bright letters run from 15 to 10.
                int k = 12 - 6 * y / b.H;
                return style == TextEngraved ? Shade(RampGold, k - 1) : Shade(RampGold, k + 3);
            }
            if (style == TextEngraved) {
                // Pixels up and left of a stroke go dark first; one that also lies below or right
                // of another stroke stays dark.
                if (b.At(x + 1, y + 1) || b.At(x + 1, y) || b.At(x, y + 1)) {
                    return Shade(RampNavy, 0);
                }
                if (b.At(x - 1, y - 1) || b.At(x - 1, y) || b.At(x, y - 1)) {
                    return Shade(RampNavy, 11);
                }
                return Keep;
            }
            if (b.At(x - 1, y - 1) || b.At(x - 1, y) || b.At(x, y - 1)) {
                return IndexBlack;
            }
            return Keep;
        });
    }
}
