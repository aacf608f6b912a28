// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The sheet's pixels and the pens that draw logical art into its fine and coarse copies.
#pragma once

#include <cstdint>

#include "gfx/sheet_layout.h"

extern uint8_t SheetPixels[SheetHeight][SheetWidth];

// Where a copy of the logical art lies: logical (x, y) is sheet (OriginX + Scale x,
// OriginY + Scale y).
struct Pen {
    int OriginX, OriginY, Scale;
};

constexpr Pen FinePen = {FineCopy.X, FineCopy.Y, 2};
constexpr Pen CoarsePen = {CoarseCopy.X, CoarseCopyRow, 1};
constexpr Pen BothPens[2] = {FinePen, CoarsePen};

// Leaves a pixel as it is when a painter returns this.
constexpr int Keep = -1;

void ClearSheet();
void PutPixel(int x, int y, int index);
int GetPixel(int x, int y);

// Fills a sheet-pixel rectangle with one index.
void FillSheet(int x, int y, int w, int h, int index);

// Paints the sheet-pixel rectangle (x, y, w, h): painter(i, j) gives the index of the
// pixel at offset (i, j), or Keep.
template <class Painter> void PaintSheet(int x, int y, int w, int h, Painter painter) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int c = painter(i, j);
            if (c != Keep) {
                PutPixel(x + i, y + j, c);
            }
        }
    }
}

template <class Painter> void PaintSheet(const SheetRect& r, Painter painter) {
    PaintSheet(r.X, r.Y, r.W, r.H, painter);
}

// Paints the logical rectangle (lx, ly, lw, lh) of one copy at that copy's resolution:
// painter(i, j, s) gets the offset in sheet pixels and the copy's scale s.
template <class Painter>
void PaintLogical(const Pen& pen, int lx, int ly, int lw, int lh, Painter painter) {
    int s = pen.Scale;
    PaintSheet(pen.OriginX + lx * s, pen.OriginY + ly * s, lw * s, lh * s,
               [&](int i, int j) { return painter(i, j, s); });
}

template <class Painter> void PaintLogical(const Pen& pen, const SheetRect& r, Painter painter) {
    PaintLogical(pen, r.X, r.Y, r.W, r.H, painter);
}

// Copies a sheet-pixel rectangle to another place.
void CopySheet(int sx, int sy, int w, int h, int dx, int dy);
