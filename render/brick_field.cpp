// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/brick_field.h"

#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "render/background.h"

namespace {

// The one-way bricks cast a fixed shadow picture; every other brick's shadow is cut from
// the shaded background at the place the tile shows there, from the cell's row and
// column alone.
void DrawShadow(int32_t code, int row, int column, int x, int y) {
    if (code == OneWayDownBrick || code == OneWayUpBrick) {
        const SheetRect& r = OneWayBrickShadow;
        BlitScaled(SpriteSheet, x + 24, y + 20, r.W, r.H, r.X,
                   r.Y + BrickFrameStep * (code - OneWayDownBrick));
        return;
    }
    int b = BackgroundSheetX();
    if (IsHiRes()) {
        BlitDirect(SpriteSheet, 2 * x + 48, 2 * y + 40, 2 * BrickCellWidth, 2 * BrickCellHeight,
                   b + (2 * BrickCellWidth * column + ScrollX + 16) % TileSize,
                   (2 * BrickCellHeight * row + ScrollY + 8) % TileSize);
    } else {
        BlitDirect(SpriteSheet, x + 24, y + 20, BrickCellWidth, BrickCellHeight,
                   b + (BrickCellWidth * column + ScrollX + 8) % TileSize,
                   (BrickCellHeight * row + ScrollY + 4) % TileSize);
    }
}

// Picture `frame` of a column of frames starting at r.
constexpr SheetRect Frame(SheetRect r, int frame) {
    return Offset(r, 0, BrickFrameStep * frame);
}

// The 16 x 8 picture a code shows, logical sheet position.
SheetRect PictureOf(int32_t code) {
    if (code >= FirstPlainBrick && code <= LastPlainBrick) {
        return Frame(PlainBrick, code);
    }
    switch (code) {
    case BombBrick:
        return Frame(BombBrickPicture, (FrameCounter / 3) % BrickFrames);
    case ToughBrick:
        return ToughBrickPicture;
    case ToughBrickSettled:
    case ArmouredSettled:
        return Frame(PlainBrick, BrickAfterToughHits);
    case SolidBrick:
        return SolidBrickPicture;
    case OneWayDownBrick:
        return Frame(OneWayDownPicture, (FrameCounter / 4) % BrickFrames);
    case OneWayUpBrick:
        return Frame(OneWayUpPicture, (FrameCounter / 4) % BrickFrames);
    case ArmouredBrick:
    case ArmouredOneLeft:
    case ArmouredTwoLeft:
        return ArmouredBrickPicture;
    default:
        // A flash code: four frames by the units digit.
        return Frame(CountdownBrick, (code % 10) / 3);
    }
}

} // namespace

void DrawBrickField() {
    for (int column = 0; column < GridColumns; column++) {
        int x = BrickCellWidth * column + FieldOffsetX;
        for (int row = 0; row < GridRows; row++) {
            const int32_t cell = BrickGrid[row * GridColumns + column];
            if (cell == EmptyCell) {
                continue;
            }
            int y = BrickCellHeight * row + FieldOffsetY;
            DrawShadow(cell, row, column, x, y);
            if (cell < 0) {
                continue; // never written by the game: no picture
            }
            const SheetRect picture = PictureOf(cell);
            BlitScaled(SpriteSheet, x + 16, y + 16, picture.W, picture.H, picture.X, picture.Y);
        }
    }
}
