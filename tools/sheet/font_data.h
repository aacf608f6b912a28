// The hand-drawn 3 x 5 letter shapes of the 61 glyphs, codes 32 (space) to 92 (backslash).
#pragma once

constexpr int GlyphCount = 61;
constexpr int TinyWidth = 3;
constexpr int TinyHeight = 5;

// Row r of glyph g: '#' is ink, '.' is empty.
extern const char* const TinyGlyphs[GlyphCount][TinyHeight];
