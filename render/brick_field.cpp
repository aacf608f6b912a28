#include "render/brick_field.h"

#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "levels/level_data.h"
#include "render/background.h"

namespace {

constexpr int BrickW = 16;
constexpr int BrickH = 8;

// Codes 30 and 31 (the one-way bricks) cast a fixed shadow picture; every other brick's
// shadow is cut from the shaded background at the place the tile shows there, from the
// cell's row and column alone.
void DrawShadow(int code, int row, int column, int x, int y) {
    if (code == 30 || code == 31) {
        BlitScaled(SpriteSheet, x + 24, y + 20, BrickW, BrickH, 72, 88 + 8 * (code - 30));
        return;
    }
    int b = BackgroundSheetX();
    if (IsHiRes()) {
        BlitDirect(SpriteSheet, 2 * x + 48, 2 * y + 40, 2 * BrickW, 2 * BrickH,
                   b + (32 * column + ScrollX + 16) % TileSize,
                   (16 * row + ScrollY + 8) % TileSize);
    } else {
        BlitDirect(SpriteSheet, x + 24, y + 20, BrickW, BrickH,
                   b + (16 * column + ScrollX + 8) % TileSize, (8 * row + ScrollY + 4) % TileSize);
    }
}

// Which picture a code shows and what the cell holds after the drawing.
struct BrickLook {
    int SheetX, SheetY; // logical sheet position of the 16 x 8 picture
    int32_t Next;
};

BrickLook LookOf(int32_t code) {
    if (code >= 1 && code <= 8) {
        return {24, 56 + 8 * code, code};
    }
    switch (code) {
    case 9:
        return {56, 96 + 8 * ((FrameCounter / 3) % 4), code};
    case 10:
        return {40, 64, code};
    case 11:
    case 41:
        return {24, 72, 2};
    case 20:
        return {40, 72, code};
    case 30:
    case 31:
        return {96, 64 + 32 * (code - 30) + 8 * ((FrameCounter / 4) % 4), code};
    case 40:
    case 50:
    case 60:
        return {40, 80, code};
    default:
        // A countdown: four frames by the units digit, one step nearer the settled code.
        return {56, 64 + 8 * ((code % 10) / 3), code - 1};
    }
}

} // namespace

void DrawBrickField() {
    for (int column = 0; column < GridColumns; column++) {
        int x = 16 * column + FieldOffsetX;
        for (int row = 0; row < GridRows; row++) {
            int32_t& cell = BrickGrid[row * GridColumns + column];
            if (cell == 0) {
                continue;
            }
            int y = 8 * row + FieldOffsetY;
            DrawShadow(cell, row, column, x, y);
            if (cell < 0) {
                continue; // never written by the game: no picture
            }
            BrickLook look = LookOf(cell);
            BlitScaled(SpriteSheet, x + 16, y + 16, BrickW, BrickH, look.SheetX, look.SheetY);
            cell = look.Next;
        }
    }
}
