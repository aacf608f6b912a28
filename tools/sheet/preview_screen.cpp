// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/preview_screen.h"

#include "gfx/text.h"

#include <cstring>

// Draws pictures, text, digits and buttons onto an RGB canvas by copying indexed sheet pixels
// through a private palette. OpenPreview has to run first: it keeps a pointer to the sheet, which
// must outlive the screen, and sizes the image, black at the start, by the factor. Every drawing
// call ends in PreviewDirect, which does the clipping and writes the colours. PreviewScaled sits
// above it and turns logical coordinates into those of the matching art copy, so picture, digit
// and button code need not choose one.
void OpenPreview(PreviewScreen& screen, const IndexedImage& sheet, int factor, int r, int g,
                 int b) {
    screen.Sheet = &sheet;
    screen.Factor = factor;
    std::memcpy(screen.Palette, sheet.Palette, sizeof screen.Palette);
    // Entries 238 to 253 become a ramp of the tint, from a quarter to full strength: r = 200 gives
    // 50 at i = 0 and 200 at i = 15. Channels must lie in 0-255 to fit a byte.
    for (int i = 0; i < 16; ++i) {
        screen.Palette[238 + i][0] = uint8_t(float(r) * float(i + 5) / 20.0f);
        screen.Palette[238 + i][1] = uint8_t(float(g) * float(i + 5) / 20.0f);
        screen.Palette[238 + i][2] = uint8_t(float(b) * float(i + 5) / 20.0f);
    }
    screen.Image.W = 320 * factor;
    screen.Image.H = 240 * factor;
    screen.Image.Pixels.assign(size_t(screen.Image.W) * screen.Image.H * 3, 0);
}

void PreviewDirect(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy) {
    const IndexedImage& sheet = *screen.Sheet;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int px = sx + i, py = sy + j, dx = x + i, dy = y + j;
            // Clips per pixel against both sheet and screen, so a picture may hang over any edge.
            if (px < 0 || py < 0 || px >= sheet.W || py >= sheet.H || dx < 0 || dy < 0 ||
                dx >= screen.Image.W || dy >= screen.Image.H) {
                continue;
            }
            int c = sheet.At(px, py);
            // Index 255 is transparent and leaves what was drawn before; the tint ramp stops short
            // of it.
            if (c == 255) {
                continue;
            }
            uint8_t* out = &screen.Image.Pixels[(size_t(dy) * screen.Image.W + dx) * 3];
            std::memcpy(out, screen.Palette[c], 3);
        }
    }
}

void PreviewScaled(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy) {
    if (screen.Factor == 2) {
        PreviewDirect(screen, 2 * x, 2 * y, 2 * w, 2 * h, 2 * sx, 2 * sy);
    } else {
        // The coarse art has the same layout as the logical coordinates, only CoarseCopyRow rows
        // further down.
        PreviewDirect(screen, x, y, w, h, sx, sy + CoarseCopyRow);
    }
}

void PreviewPicture(PreviewScreen& screen, const SheetRect& r, int x, int y) {
    PreviewScaled(screen, x, y, r.W, r.H, r.X, r.Y);
}

void PreviewDirectPicture(PreviewScreen& screen, const SheetRect& r, int x, int y) {
    PreviewDirect(screen, x, y, r.W, r.H, r.X, r.Y);
}

void PreviewBackground(PreviewScreen& screen, int variant, int scrollX, int scrollY) {
    int a = 16 * screen.Factor, base = BackgroundColumn + BackgroundVariantWidth * variant;
    const int tile = BackgroundTileSize;
    for (int y = a; y < 240 * screen.Factor; ++y) {
        for (int x = a; x < 224 * screen.Factor; ++x) {
            // The first 16 logical columns and 8 logical rows of the field take the shaded tile;
            // at factor 2 that is x 32-63 and y 32-47.
            bool shaded = x < 2 * a || y < a + a / 2;
            // C++ remainders keep the sign of the dividend, so scroll offsets must not be negative
            // if tx and ty are to stay inside the tile.
            int tx = (x - a + scrollX) % tile, ty = (y - a + scrollY) % tile;
            PreviewDirect(screen, x, y, 1, 1, base + tx, ty + (shaded ? 0 : BackgroundPlainRow));
        }
    }
}

void PreviewText(PreviewScreen& screen, const char* text, int x, int y, bool small) {
    for (int i = 0; text[i]; ++i) {
        int g = text[i] - GlyphFirstCode;
        // A character without a glyph still takes up its cell, because positions come from i.
        if (g < 0 || g > GlyphLastCode - GlyphFirstCode) {
            continue;
        }
        int col = g % GlyphsPerRow, row = g / GlyphsPerRow;
        auto glyph = [&](const GlyphGrid& grid, int at, int top) {
            PreviewDirect(screen, at, top, grid.Size, grid.Size, grid.OriginX + grid.CellW * col,
                          grid.OriginY + grid.CellH * row);
        };
        if (screen.Factor == 2 && !small) {
            glyph(GlyphGridLarge, 2 * x + 16 * i, 2 * y);
        } else if (screen.Factor == 2 || !small) {
            // Both cases reaching this branch give a step of 8 screen pixels: small text at factor
            // 2, normal text at factor 1.
            int step = small ? 8 : 8 * screen.Factor;
            int ox = screen.Factor == 2 ? 2 * x : x, oy = screen.Factor == 2 ? 2 * y : y;
            glyph(GlyphGridMedium, ox + step * i, oy);
        } else {
            glyph(GlyphGridSmall, x + 4 * i, y);
        }
    }
}

void PreviewNumber(PreviewScreen& screen, int value, int x, int y, int digits, bool large) {
    for (int i = 0; i < digits; ++i) {
        // Digits come out lowest first and are placed from the right, with leading zeros and
        // excess high digits dropped: 1234 in 3 digits shows 234. The value must not be negative.
        int d = value % 10;
        value /= 10;
        int at = x + (large ? 9 : 8) * (digits - 1 - i);
        if (large) {
            PreviewPicture(screen, Offset(LargeDigit, LargeDigitStep * d, 0), at, y);
        } else {
            PreviewPicture(screen, Offset(SmallDigit, SmallDigitStep * d, 0), at, y);
        }
    }
}

void PreviewButton(PreviewScreen& screen, int x, int y, int w, const char* label, bool lit,
                   int inset) {
    int len = int(std::strlen(label));
    // Half of an 8-pixel cell per character centres the label. This is worked out before the
    // inset, so the text stays put when the button narrows.
    int lx = x + w / 2 - 4 * len, ly = y + (screen.Factor == 2 ? 4 : 3);
    int down = lit ? ButtonHighlightRows : 0;
    x += inset;
    w -= 2 * inset;
    PreviewPicture(screen, Offset(ButtonLeftCap, 0, down), x, y);
    const int full = ButtonMiddle.W, end = w - ButtonRightCap.W;
    for (int at = ButtonLeftCap.W; at < end; at += full) {
        // The last middle piece is cropped to end exactly at the right cap.
        int piece = end - at < full ? end - at : full;
        PreviewScaled(screen, x + at, y, piece, ButtonMiddle.H, ButtonMiddle.X,
                      ButtonMiddle.Y + down);
    }
    PreviewPicture(screen, Offset(ButtonRightCap, 0, down), x + end, y);
    PreviewText(screen, label, lx, ly, false);
}
