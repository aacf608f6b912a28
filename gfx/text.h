// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Bitmap text, digit figures and buttons, all cut from the sprite sheet.
#pragma once

#include <cstdint>

// Glyph grids (sheet pixels): 15 cells a row, glyph g = character code - 32.
constexpr int GlyphFirstCode = 32;
constexpr int GlyphLastCode = 92;
constexpr int GlyphsPerRow = 15;

struct GlyphGrid {
    int OriginX, OriginY, CellW, CellH, Size;
};
constexpr GlyphGrid GlyphGridLarge = {320, 480, 32, 28, 28};
constexpr GlyphGrid GlyphGridMedium = {320, 592, 16, 14, 14};
constexpr GlyphGrid GlyphGridSmall = {320, 650, 8, 7, 7};

// The large font, 8 logical pixels a character; characters outside 32-92 stay blank.
void DrawText(const char* text, int x, int y);
// The small font, 4 logical pixels a character.
void DrawSmallText(const char* text, int x, int y);
// value (0 or more) right-aligned in `digits` cells with leading zeros.
void DrawNumber(int32_t value, int x, int y, int digits, bool large);
// Small-font label, a sign cell, then the value in small-font digits.
void DrawLabelNumber(const char* label, int32_t value, int x, int y, int digits);
// A button of width w with its label centred in the large font; inset shrinks it.
void DrawButton(int x, int y, int w, const char* label, int labelLength, bool highlighted,
                int inset);
