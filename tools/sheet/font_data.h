// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The hand-drawn letter shapes of the 61 glyphs, codes 32 (space) to 92 (backslash): a
// 3 x 5 design for the small grid and a 7 x 10 one (with a descender row) for the larger
// grids.
#pragma once

constexpr int GlyphCount = 61;
constexpr int TinyWidth = 3;
constexpr int TinyHeight = 5;
constexpr int MediumWidth = 7;
constexpr int MediumHeight = 11;
constexpr int MediumCapHeight = 10; // the last row holds only the tails of , and ;

// Row r of glyph g: '#' is ink, '+' is half-lit ink, '.' is empty.
extern const char* const TinyGlyphs[GlyphCount][TinyHeight];
extern const char* const MediumGlyphs[GlyphCount][MediumHeight];
