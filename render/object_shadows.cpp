// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/object_shadows.h"

#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "render/background.h"
#include "render/drawable_position.h"

namespace {

constexpr int ShadowDX = 8;
// The capsule and debris shadows write this 4 as a literal, and the debris its 8 as well, so a new
// offset has to be changed there too.
constexpr int ShadowDY = 4;

void Draw(const SheetRect& r, int x, int y) {
    BlitScaled(SpriteSheet, x, y, r.W, r.H, r.X, r.Y);
}

} // namespace

void DrawCapsuleShadow() {
    if (GameState.CapsuleKind == 0 || !Drawable(GameState.CapsuleY)) {
        return;
    }
    Draw(CapsuleShadow, GameState.CapsuleX + ShadowDX, TruncatedPlus(GameState.CapsuleY, 4.0));
}

void DrawBallAndPaddleShadows(int py) {
    for (int i = 0; i < GameState.BallCount; i++) {
        const Ball& ball = GameState.Balls[i];
        if (!Drawable(ball.X) || !Drawable(ball.Y)) {
            continue;
        }
        Draw(BallShadow, static_cast<int>(ball.X) + ShadowDX, static_cast<int>(ball.Y) + ShadowDY);
    }
    // Each half is h wide, so an odd width loses a pixel: 33 draws as 16 and 16. The right half is
    // read back from the strip's right end, which keeps both ends whole at any width the strip can
    // supply.
    int h = GameState.PaddleWidth / 2;
    const SheetRect& s = PaddleShadowStrip;
    int x = GameState.PaddleX + ShadowDX;
    BlitScaled(SpriteSheet, x, py + ShadowDY, h, s.H, s.X, s.Y);
    BlitScaled(SpriteSheet, x + h, py + ShadowDY, h, s.H, s.X + s.W - h, s.Y);
}

void DrawHazardShadows() {
    // The look is picked by the same remainder as in DrawHazards, so shadow and hazard match on
    // each level.
    SheetRect shadow = Offset(HazardShadow, 0, HazardLookStep * (LevelIndex % HazardLooks));
    for (int i = 0; i < GameState.HazardCount; i++) {
        const Hazard& hazard = GameState.Hazards[i];
        if (hazard.Y > 12) {
            Draw(shadow, hazard.X + ShadowDX, hazard.Y + ShadowDY);
        }
    }
}

void DrawDebrisShadows() {
    int b = BackgroundSheetX();
    bool hiRes = IsHiRes();
    for (int i = 0; i < GameState.DebrisCount; i++) {
        const DebrisPiece& piece = GameState.Debris[i];
        if (piece.Kind == DebrisKind::ScoreMarker || !Drawable(piece.Y)) {
            continue;
        }
        int x = piece.X;
        int screenY = TruncatedPlus(piece.Y, 4.0);
        // The tile is read 16 logical pixels left of and above the place drawn: a shadow at x + 8
        // reads from x - 8, and one at Y + 4 from Y - 12, before the scroll is added.
        int tileY = TruncatedPlus(piece.Y, -16.0);
        if (hiRes) {
            // Position and size are doubled here but the scroll is not, so it counts in real
            // pixels. The sums must not be negative, because % keeps the sign and the read would
            // start outside the tile.
            BlitDirect(SpriteSheet, 2 * (x + 8), 2 * screenY, 32, 16,
                       b + (2 * (x - 8) + ScrollX) % TileSize,
                       (2 * (tileY + 4) + ScrollY) % TileSize);
        } else {
            BlitDirect(SpriteSheet, x + 8, screenY, 16, 8, b + (ScrollX - 8 + x) % TileSize,
                       (tileY + ScrollY + 4) % TileSize);
        }
    }
}
