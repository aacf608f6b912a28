// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/art_glyphs.h"

#include "gfx/text.h"

#include "tools/sheet/art_panel.h"
#include "tools/sheet/canvas.h"
#include "tools/sheet/font_data.h"
#include "tools/sheet/glyph_bitmap.h"
#include "tools/sheet/palette.h"
#include "tools/sheet/shading.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The sheet position of glyph g's cell in a grid, moved by (dx, dy).
void GlyphCell(const GlyphGrid& grid, int g, int dx, int dy, int& x, int& y) {
    x = grid.OriginX + grid.CellW * (g % GlyphsPerRow) + dx;
    y = grid.OriginY + grid.CellH * (g / GlyphsPerRow) + dy;
}

// Paints a glyph shape with its body at sheet (x, y): rows shaded from white at the top
// to gold over the capital height capH, a bright rim on top edges, then either a dark drop
// shadow one pixel down and right or (outline set) a black rim all round, with a shadow
// beyond it when shadow is set. With a rim the lower edges of the strokes are darker,
// so the letters look bevelled; half-lit ink is a darker gold.
void PaintGlyph(const Bitmap& b, int x, int y, int capH, bool outline, bool shadow) {
    int pad = outline ? 1 : 0;
    PaintSheet(x - pad, y - pad, b.W + 2 * pad + 1, b.H + 2 * pad + 1, [&](int i, int j) {
        int bx = i - pad, by = j - pad;
        if (int ink = b.Ink(bx, by)) {
            int k = 15 - 7 * std::min(by, capH - 1) / std::max(1, capH - 1);
            if (by > 0 && !b.At(bx, by - 1)) {
                k = 15;
            } else if (outline && !b.At(bx, by + 1)) {
                k -= 3;
            }
            return Shade(RampGold, ink == 2 ? k - 6 : k);
        }
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                near = near || b.At(bx + dx, by + dy);
            }
        }
        if (outline && near) {
            return IndexBlack;
        }
        int d = 1 + pad;
        if (!shadow) {
            return Keep;
        }
        if (b.At(bx - d, by - d) || b.At(bx - d, by) || b.At(bx, by - d) ||
            (outline && (b.At(bx - 1, by - d) || b.At(bx - d, by - 1)))) {
            return outline ? Shade(RampNavy, 1) : IndexBlack;
        }
        return Keep;
    });
}

// The segments of a digit: top, upper right, lower right, bottom, lower left, upper left,
// middle (the one is drawn apart, below).
const char* const DigitSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

// Distance from a point to the nearest lit (lit = true) or unlit segment of digit d in
// the box (l, t)-(r, b), slanted a little to the right.
float DigitDistance(int d, float px, float py, float l, float t, float r, float b, bool lit) {
    float m = (t + b) / 2.0f;
    float slant = 0.12f;
    px += (py - m) * slant;
    const float g = 0.35f; // gap between segments
    struct Seg {
        char Name;
        float Ax, Ay, Bx, By;
    } segs[7] = {
        {'a', l + g, t, r - g, t}, {'b', r, t + g, r, m - g}, {'c', r, m + g, r, b - g},
        {'d', l + g, b, r - g, b}, {'e', l, m + g, l, b - g}, {'f', l, t + g, l, m - g},
        {'g', l + g, m, r - g, m},
    };
    float best = 1e9f;
    if (d == 1) {
        // A one drawn as two right-hand segments leaves its cell's left half empty, and a
        // figure such as 3190 reads as two numbers. Its stroke stands in the middle of the
        // cell instead, with a flag and a foot as wide as the other digits.
        if (!lit) {
            for (const Seg& s : segs) {
                best = std::min(best, SegmentDistance(px, py, s.Ax, s.Ay, s.Bx, s.By));
            }
            return best;
        }
        const float c = (l + r) / 2.0f + 0.3f, w = (r - l) / 2.0f;
        const Seg one[3] = {{'1', c, t, c, b},
                            {'1', c - 0.75f * w, t + 0.75f * w, c, t},
                            {'1', c - w + g, b, c + w - g, b}};
        for (const Seg& s : one) {
            best = std::min(best, SegmentDistance(px, py, s.Ax, s.Ay, s.Bx, s.By));
        }
        return best;
    }
    for (const Seg& s : segs) {
        bool on = std::strchr(DigitSegments[d], s.Name) != nullptr;
        if (on == lit) {
            best = std::min(best, SegmentDistance(px, py, s.Ax, s.Ay, s.Bx, s.By));
        }
    }
    return best;
}

// Small digit d: lit segments in cyan over the panel's plain colour, the unlit ones
// faintly visible, the whole cell opaque so a new figure covers the old one.
int SmallDigitPixel(int d, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    float half = 0.95f;
    float on = DigitDistance(d, u, v, 2.0f, 2.0f, 6.0f, 13.5f, true);
    if (on < half) {
        float edge = half - on;
        int k = edge < 0.45f / static_cast<float>(s) ? 9 : (v < 7.8f ? 14 : 12);
        return Shade(RampCyan, k);
    }
    float off = DigitDistance(d, u, v, 2.0f, 2.0f, 6.0f, 13.5f, false);
    if (off < half * 0.8f) {
        return Shade(RampNavy, 8);
    }
    if (on < half + 1.0f / static_cast<float>(s)) {
        return Shade(RampCyan, 2); // a soft glow around the lit strokes
    }
    return PanelPlain();
}

// Large digit d: gold strokes with a black outline, transparent around them.
int LargeDigitPixel(int d, int i, int j, int s) {
    float u = Centre(i, s), v = Centre(j, s);
    float half = 1.05f;
    float dist = DigitDistance(d, u, v, 2.4f, 2.2f, 7.0f, 17.2f, true);
    if (dist < half) {
        int k = 15 - int(8.0f * (v - 1.0f) / 18.0f);
        if (dist > half - 0.5f / static_cast<float>(s)) {
            k -= 3;
        }
        return Shade(RampGold, k);
    }
    if (dist < half + 1.0f) {
        return IndexBlack;
    }
    return IndexKey;
}

} // namespace

void DrawGlyphGrids() {
    for (int g = 0; g <= GlyphLastCode - GlyphFirstCode; ++g) {
        bool lastRow = g / GlyphsPerRow == 4; // overlaps the grid below: only the small grid has it
        int x, y;
        if (!lastRow) {
            GlyphCell(GlyphGridLarge, g, 1, 4, x, y);
            PaintGlyph(GlyphBitmap(g, 2), x, y, 2 * MediumCapHeight, true, true);
            // Rimmed too, so the large font stays readable over bricks at 320 x 240; the
            // rim's right column is the one the advance leaves free.
            GlyphCell(GlyphGridMedium, g, 1, 2, x, y);
            PaintGlyph(GlyphBitmap(g, 1), x, y, MediumCapHeight, true, false);
        }
        GlyphCell(GlyphGridSmall, g, 0, 0, x, y);
        PaintGlyph(GlyphBitmap(g, 0), x, y, TinyHeight, false, true);
    }
}

void DrawDigits() {
    for (const Pen& pen : BothPens) {
        for (int d = 0; d < 10; ++d) {
            PaintLogical(pen, Offset(SmallDigit, SmallDigitStep * d, 0),
                         [d](int i, int j, int s) { return SmallDigitPixel(d, i, j, s); });
            PaintLogical(pen, Offset(LargeDigit, LargeDigitStep * d, 0),
                         [d](int i, int j, int s) { return LargeDigitPixel(d, i, j, s); });
        }
    }
}

void DrawScoreMarkers() {
    // Columns are played 4 down to 0: a white flash cooling through gold to red.
    const int colour[5] = {Shade(RampRed, 6), Shade(RampRed, 10), Shade(RampOrange, 11),
                           Shade(RampGold, 13), Shade(RampGold, 15)};
    for (const Pen& pen : BothPens) {
        int s = pen.Scale;
        for (int row = 0; row < ScoreGlyphRows; ++row) {
            int digit = row == 9 ? 0 : row + 1;
            Bitmap b = TinyGlyphBitmap('0' + digit - GlyphFirstCode, s);
            for (int a = 0; a < ScoreGlyphColumns; ++a) {
                PaintLogical(pen, Offset(ScoreGlyph, ScoreGlyph.W * a, ScoreGlyph.H * row),
                             [&](int i, int j, int) {
                                 if (b.At(i, j)) {
                                     return colour[a];
                                 }
                                 if (b.At(i - 1, j - 1) || b.At(i - 1, j) || b.At(i, j - 1)) {
                                     return IndexBlack;
                                 }
                                 return IndexKey;
                             });
            }
        }
    }
}
