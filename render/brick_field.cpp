#include "render/brick_field.h"

#include "game/game_state.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/scroll.h"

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

// Draws the brick's picture and returns the code the cell holds afterwards.
int32_t DrawBrick(int32_t code, int x, int y) {
    int sx = 0, sy = 0;
    int32_t next = code;
    if (code >= 1 && code <= 8) {
        sx = 24, sy = 56 + 8 * code;
    } else if (code == 9) {
        sx = 56, sy = 96 + 8 * ((FrameCounter / 3) % 4);
    } else if (code == 10) {
        sx = 40, sy = 64;
    } else if (code == 11 || code == 41) {
        sx = 24, sy = 72;
        next = 2;
    } else if (code == 20) {
        sx = 40, sy = 72;
    } else if (code == 30 || code == 31) {
        sx = 96, sy = 64 + 32 * (code - 30) + 8 * ((FrameCounter / 4) % 4);
    } else if (code == 40 || code == 50 || code == 60) {
        sx = 40, sy = 80;
    } else if (code > 0) {
        // A countdown: four frames by the units digit, one step nearer the settled code.
        sx = 56, sy = 64 + 8 * ((code % 10) / 3);
        next = code - 1;
    } else {
        return code; // negative codes are never written; they get no picture
    }
    BlitScaled(SpriteSheet, x + 16, y + 16, BrickW, BrickH, sx, sy);
    return next;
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
            cell = DrawBrick(cell, x, y);
        }
    }
}
