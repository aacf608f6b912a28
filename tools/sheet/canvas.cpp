// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/canvas.h"

#include "tools/sheet/palette.h"

#include <cstring>
#include <vector>

// Holds the sheet as one global array of palette indices, addressed row first. FillSheet and
// CopySheet write through PutPixel, which drops pixels outside the sheet, so art may overhang the
// edges.
uint8_t SheetPixels[SheetHeight][SheetWidth];

void ClearSheet() {
    std::memset(SheetPixels, IndexKey, sizeof SheetPixels);
}

void PutPixel(int x, int y, int index) {
    if (x >= 0 && y >= 0 && x < SheetWidth && y < SheetHeight) {
        SheetPixels[y][x] = uint8_t(index);
    }
}

int GetPixel(int x, int y) {
    if (x >= 0 && y >= 0 && x < SheetWidth && y < SheetHeight) {
        return SheetPixels[y][x];
    }
    // Outside the sheet reads as the colour key, so a copy from beyond an edge carries key pixels.
    return IndexKey;
}

void FillSheet(int x, int y, int w, int h, int index) {
    PaintSheet(x, y, w, h, [&](int, int) { return index; });
}

void CopySheet(int sx, int sy, int w, int h, int dx, int dy) {
    // The source is read whole before the first write, so overlapping rectangles copy correctly.
    std::vector<uint8_t> block(size_t(w) * size_t(h));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            block[size_t(j) * w + i] = uint8_t(GetPixel(sx + i, sy + j));
        }
    }
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            PutPixel(dx + i, dy + j, block[size_t(j) * w + i]);
        }
    }
}
