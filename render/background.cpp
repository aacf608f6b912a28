// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/background.h"

#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"

namespace {

// The pieces of one resolution, in screen pixels. Edge is the wall's width: the shaded left
// band is Edge wide, the shaded top band Edge / 2 high, and the interior tile continues
// from where the bands end.
struct TilingLayout {
    int Edge;
    int BandRows;
    // Only the first BandRows entries are drawn, likewise for Columns and Rows, so each count must
    // match its lists.
    int BandY[5], BandH[5];
    int Columns;
    int ColumnX[4], ColumnW[4];
    int Rows;
    int RowY[5], RowH[5];
};

// Covers x 16 to 224 and y 16 to 240. Bands end at 16+100+100+24 = 240, as rows do at
// 24+100+100+16; a mismatch would leave a strip unpainted.
constexpr TilingLayout LowResTiling = {.Edge = 16,
                                       .BandRows = 3,
                                       .BandY = {16, 116, 216},
                                       .BandH = {100, 100, 24},
                                       .Columns = 2,
                                       .ColumnX = {32, 132},
                                       .ColumnW = {100, 92},
                                       .Rows = 3,
                                       .RowY = {24, 124, 224},
                                       .RowH = {100, 100, 16}};

// The same area doubled, x 32 to 448 and y 32 to 480, in more pieces because none exceeds 100
// pixels.
constexpr TilingLayout HighResTiling = {.Edge = 32,
                                        .BandRows = 5,
                                        .BandY = {32, 132, 232, 332, 432},
                                        .BandH = {100, 100, 100, 100, 48},
                                        .Columns = 4,
                                        .ColumnX = {64, 164, 264, 364},
                                        .ColumnW = {100, 100, 100, 84},
                                        .Rows = 5,
                                        .RowY = {48, 148, 248, 348, 448},
                                        .RowH = {100, 100, 100, 100, 32}};

void DrawTiling(const TilingLayout& t) {
    int b = BackgroundSheetX();
    // Picks up where the left band stops: with Edge 16 and ScrollX 10, the band ends at offset 26
    // and the interior starts there, wrapped to the tile.
    int interiorX = b + (ScrollX + t.Edge) % TileSize;
    int interiorY = BackgroundPlainRow + (ScrollY + t.Edge / 2) % TileSize;
    for (int i = 0; i < t.BandRows; i++) {
        // Every band starts at the same sheet row, so the 100-pixel spacing has to match the
        // picture's repeat. The scroll is not wrapped here.
        BlitDirect(SpriteSheet, t.Edge, t.BandY[i], t.Edge, t.BandH[i], b + ScrollX, ScrollY);
    }
    for (int c = 0; c < t.Columns; c++) {
        BlitDirect(SpriteSheet, t.ColumnX[c], t.Edge, t.ColumnW[c], t.Edge / 2, interiorX, ScrollY);
        for (int r = 0; r < t.Rows; r++) {
            BlitDirect(SpriteSheet, t.ColumnX[c], t.RowY[r], t.ColumnW[c], t.RowH[r], interiorX,
                       interiorY);
        }
    }
}

} // namespace

int BackgroundSheetX() {
    // Variants repeat with the level: with four of them, LevelIndex 5 shows variant 1. Brick
    // shadows use this column too, so they match the background.
    return BackgroundColumn + BackgroundVariantWidth * (LevelIndex % BackgroundVariants);
}

void DrawBackground() {
    DrawTiling(IsHiRes() ? HighResTiling : LowResTiling);
}
