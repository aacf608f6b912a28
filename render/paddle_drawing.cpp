// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/paddle_drawing.h"

#include "game/game_state.h"
#include "game/paddle.h"
#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "render/moving_objects.h"
#include "render/wall_pieces.h"

namespace {

// Three explosions over the paddle, then the walls drawn back over them.
void DrawPaddleExplosion(const GameStateRecord& g, int py) {
    int e = g.PaddleExplosion;
    DrawExplosionPicture(e, g.PaddleX - 12, py - 4);
    DrawExplosionPicture(e, g.PaddleX + 12, py - 4);
    DrawExplosionPicture(e, g.PaddleX, py);
    if (g.PaddleX <= 31) {
        DrawFrameArtPiece(PaddleExplosionLeftCover);
    }
    if (g.PaddleX > 208 - g.PaddleWidth) {
        DrawFrameArtPiece(PaddleExplosionRightCover);
    }
}

// The gun's frame by its mounting step.
void DrawGun(const GameStateRecord& g, int x, int py) {
    const SheetRect& r = GunTurret;
    BlitScaled(SpriteSheet, x, py, r.W, r.H, r.X, r.Y + GunFrameStep * (g.Gun / 3));
}

} // namespace

void DrawPaddle(int py) {
    const GameStateRecord& g = GameState;
    if (g.PaddleExplosion != 0) {
        DrawPaddleExplosion(g, py);
        return;
    }
    // The left h pixels of the strip and its right h pixels: a narrow paddle loses its
    // middle, a wide one repeats it.
    int h = g.PaddleWidth / 2;
    const SheetRect& s = PaddleStrip;
    BlitScaled(SpriteSheet, g.PaddleX, py, h, s.H, s.X, s.Y);
    BlitScaled(SpriteSheet, g.PaddleX + h, py, h, s.H, s.X + s.W - h, s.Y);
    if (g.Gun != 0) {
        DrawGun(g, g.PaddleX + h - 4, py);
    }
    if (g.ExitDoor != 0 && g.PaddleX > PaddleRightLimit()) {
        DrawFrameArtPiece(ExitDoorOpen); // hides the part of the paddle inside the door
    }
}

int PaddleDrawnY() {
    return GameState.PaddleY + GameState.PaddleDip / 4;
}

bool BallsShown() {
    return PaddleInPlay() && GameState.PaddleExplosion == 0;
}
