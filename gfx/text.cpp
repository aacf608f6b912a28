// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/text.h"

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"

static int GlyphCellX(const GlyphGrid& grid, int glyph) {
    return grid.OriginX + grid.CellW * (glyph % GlyphsPerRow);
}

static int GlyphCellY(const GlyphGrid& grid, int glyph) {
    return grid.OriginY + grid.CellH * (glyph / GlyphsPerRow);
}

static void DrawGlyph(const GlyphGrid& grid, int glyph, int x, int y) {
    BlitDirect(SpriteSheet, x, y, grid.Size, grid.Size, GlyphCellX(grid, glyph),
               GlyphCellY(grid, glyph));
}

// The logical picture `r` moved by (dx, dy) in the sheet, drawn at logical (x, y).
static void DrawPicture(SheetRect r, int dx, int dy, int x, int y) {
    BlitScaled(SpriteSheet, x, y, r.W, r.H, r.X + dx, r.Y + dy);
}

// Draws a string with one grid, `advance` screen pixels a character.
static void DrawString(const GlyphGrid& grid, const char* text, int x, int y, int advance) {
    for (int i = 0; text[i] != '\0'; i++) {
        int code = static_cast<unsigned char>(text[i]);
        if (code < GlyphFirstCode || code > GlyphLastCode) {
            continue; // a blank cell: nothing is drawn there
        }
        DrawGlyph(grid, code - GlyphFirstCode, x + advance * i, y);
    }
}

// Digit `place` of value (0 the units); a 32-bit value has only zeros beyond its tenth.
static int DigitAt(int32_t value, int place) {
    for (int i = 0; i < place && value != 0; i++) {
        value /= 10;
    }
    return value % 10;
}

void DrawText(const char* text, int x, int y) {
    if (IsHiRes()) {
        DrawString(GlyphGridLarge, text, 2 * x, 2 * y, 16);
    } else {
        DrawString(GlyphGridMedium, text, x, y, 8);
    }
}

void DrawSmallText(const char* text, int x, int y) {
    if (IsHiRes()) {
        DrawString(GlyphGridMedium, text, 2 * x, 2 * y, 8);
    } else {
        DrawString(GlyphGridSmall, text, x, y, 4);
    }
}

void DrawNumber(int32_t value, int x, int y, int digits, bool large) {
    int advance = large ? 9 : 8;
    for (int i = 0; i < digits; i++) {
        int d = DigitAt(value, i);
        int cellX = x + advance * (digits - 1 - i);
        if (large) {
            DrawPicture(LargeDigit, LargeDigitStep * d, 0, cellX, y);
        } else {
            DrawPicture(SmallDigit, SmallDigitStep * d, 0, cellX, y);
        }
    }
}

void DrawLabelNumber(const char* label, int32_t value, int x, int y, int digits) {
    DrawSmallText(label, x, y);
    int length = 0;
    while (label[length] != '\0') {
        length++;
    }
    int signX = x + 4 * length;
    bool hiRes = IsHiRes();
    const SheetRect& sign = hiRes ? StatsSignFine : StatsSignCoarse;
    BlitDirect(SpriteSheet, hiRes ? 2 * signX : signX, hiRes ? 2 * y : y, sign.W, sign.H, sign.X,
               sign.Y);
    if (value < 0) {
        const int minus = '-' - GlyphFirstCode;
        DrawGlyph(hiRes ? GlyphGridMedium : GlyphGridSmall, minus, hiRes ? 2 * signX : signX,
                  hiRes ? 2 * y : y);
        value = -value;
    } else {
        DrawPicture(StatsSignPatch, 0, 0, signX, y);
    }
    // The figures are the font's glyphs 0-9; in the medium grid their row is read from one
    // pixel below the cell's top.
    const GlyphGrid& font = hiRes ? GlyphGridMedium : GlyphGridSmall;
    const int rowDrop = hiRes ? 1 : 0;
    for (int i = 0; i < digits; i++) {
        int d = DigitAt(value, i);
        int cellX = signX + 4 + 4 * (digits - 1 - i);
        DrawPicture(StatsDigitPatch, 0, 0, cellX, y);
        int glyph = '0' + d - GlyphFirstCode;
        BlitDirect(SpriteSheet, hiRes ? 2 * cellX : cellX, hiRes ? 2 * y : y, font.Size, font.Size,
                   GlyphCellX(font, glyph), GlyphCellY(font, glyph) + rowDrop);
    }
}

void DrawButton(int x, int y, int w, const char* label, int labelLength, bool highlighted,
                int inset) {
    int labelX = x + w / 2 - 4 * labelLength;
    int labelY = y + (IsHiRes() ? 4 : 3);
    int row = highlighted ? ButtonHighlightRows : 0;
    if (inset != 0) {
        x += inset;
        w -= 2 * inset;
    }
    DrawPicture(ButtonLeftCap, 0, row, x, y);
    const int caps = ButtonLeftCap.W + ButtonRightCap.W;
    if (w > caps) {
        // Middle pieces of 48 at x + 16, 64, 112 and 160, the last one cut to fit.
        // The fourth piece takes whatever is left.
        const int full = ButtonMiddle.W;
        int remaining = w - caps;
        for (int piece = 0; piece < 4 && remaining > 0; piece++) {
            int width = (remaining > full && piece < 3) ? full : remaining;
            BlitScaled(SpriteSheet, x + ButtonLeftCap.W + full * piece, y, width, ButtonMiddle.H,
                       ButtonMiddle.X, ButtonMiddle.Y + row);
            remaining -= width;
        }
    }
    DrawPicture(ButtonRightCap, 0, row, x + w - ButtonRightCap.W, y);
    DrawText(label, labelX, labelY);
}
