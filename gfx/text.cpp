#include "gfx/text.h"

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"

static void DrawGlyph(const GlyphGrid& grid, int glyph, int x, int y) {
    int sx = grid.OriginX + grid.CellW * (glyph % GlyphsPerRow);
    int sy = grid.OriginY + grid.CellH * (glyph / GlyphsPerRow);
    BlitDirect(SpriteSheet, x, y, grid.Size, grid.Size, sx, sy);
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
            BlitScaled(SpriteSheet, cellX, y, 10, 20, 112 + 10 * d, 108);
        } else {
            BlitScaled(SpriteSheet, cellX, y, 8, 16, 24 + 8 * d, 48);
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
    if (hiRes) {
        BlitDirect(SpriteSheet, 2 * signX, 2 * y, 14, 14, 260, 600);
    } else {
        BlitDirect(SpriteSheet, signX, y, 7, 7, 260, 600);
    }
    if (value < 0) {
        const int minus = '-' - GlyphFirstCode;
        DrawGlyph(hiRes ? GlyphGridMedium : GlyphGridSmall, minus, hiRes ? 2 * signX : signX,
                  hiRes ? 2 * y : y);
        value = -value;
    } else {
        BlitScaled(SpriteSheet, signX, y, 7, 7, 256, 120);
    }
    for (int i = 0; i < digits; i++) {
        int d = DigitAt(value, i);
        int cellX = signX + 4 + 4 * (digits - 1 - i);
        BlitScaled(SpriteSheet, cellX, y, 4, 6, 256, 120);
        if (hiRes) {
            BlitDirect(SpriteSheet, 2 * cellX, 2 * y, 14, 14, 336 + 16 * d, 607);
        } else {
            BlitDirect(SpriteSheet, cellX, y, 7, 7, 328 + 8 * d, 657);
        }
    }
}

void DrawButton(int x, int y, int w, const char* label, int labelLength, bool highlighted,
                int inset) {
    int labelX = x + w / 2 - 4 * labelLength;
    int labelY = y + (IsHiRes() ? 4 : 3);
    int row = highlighted ? 68 : 48;
    if (inset != 0) {
        x += inset;
        w -= 2 * inset;
    }
    BlitScaled(SpriteSheet, x, y, 16, 20, 132, row);
    if (w > 32) {
        // Middle pieces of 48 at x + 16, 64, 112 and 160, the last one cut to fit.
        // The fourth piece takes whatever is left.
        int remaining = w - 32;
        for (int piece = 0; piece < 4 && remaining > 0; piece++) {
            int width = (remaining > 48 && piece < 3) ? 48 : remaining;
            BlitScaled(SpriteSheet, x + 16 + 48 * piece, y, width, 20, 148, row);
            remaining -= width;
        }
    }
    BlitScaled(SpriteSheet, x + w - 16, y, 16, 20, 196, row);
    DrawText(label, labelX, labelY);
}
