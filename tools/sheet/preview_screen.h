// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// A review-only copy of the game's drawing: blits from a decoded sheet onto an RGB
// screen at either resolution, with the level tint applied, so art can be judged in place.
#pragma once

#include "gfx/sheet_layout.h"
#include "tools/sheet/bmp_file.h"

#include <cstdint>
#include <vector>

struct RgbImage {
    int W = 0, H = 0;
    std::vector<uint8_t> Pixels; // R, G, B per pixel, rows top to bottom
};

struct PreviewScreen {
    const IndexedImage* Sheet = nullptr;
    uint8_t Palette[256][3] = {};
    int Factor = 1; // 1 for 320 x 240, 2 for 640 x 480
    RgbImage Image;
};

void OpenPreview(PreviewScreen& screen, const IndexedImage& sheet, int factor, int r, int g, int b);
void PreviewDirect(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy);
void PreviewScaled(PreviewScreen& screen, int x, int y, int w, int h, int sx, int sy);
// The logical picture r drawn at logical (x, y), and a sheet-pixel picture at screen (x, y).
void PreviewPicture(PreviewScreen& screen, const SheetRect& r, int x, int y);
void PreviewDirectPicture(PreviewScreen& screen, const SheetRect& r, int x, int y);
void PreviewBackground(PreviewScreen& screen, int variant, int scrollX, int scrollY);
void PreviewText(PreviewScreen& screen, const char* text, int x, int y, bool small);
void PreviewNumber(PreviewScreen& screen, int value, int x, int y, int digits, bool large);
void PreviewButton(PreviewScreen& screen, int x, int y, int w, const char* label, bool lit,
                   int inset);
