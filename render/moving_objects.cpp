// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/moving_objects.h"

#include "game/game_state.h"
#include "game/hazards.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "render/drawable_position.h"
#include "render/wall_pieces.h"
#include "store/settings.h"

namespace {

void Draw(const SheetRect& r, int x, int y) {
    BlitScaled(SpriteSheet, x, y, r.W, r.H, r.X, r.Y);
}

} // namespace

void DrawExplosionPicture(int e, int x, int y) {
    // The row divisor 6 is two steps a picture times three pictures a row, so it fits the column
    // formula only while ExplosionColumns is 3. Step 9 is picture 4: column 1 of row 1.
    int column = (e / 2) % ExplosionColumns;
    int row = e / 6;
    if (IsHiRes()) {
        const SheetRect& r = ExplosionFine;
        // BlitDirect is given real screen pixels here, so the logical position is doubled; the
        // fine pictures have their own rectangle in the sheet.
        BlitDirect(SpriteSheet, 2 * x, 2 * y, r.W, r.H, r.X + r.W * column, r.Y + r.H * row);
    } else {
        const SheetRect& r = ExplosionCoarse;
        BlitDirect(SpriteSheet, x, y, r.W, r.H, r.X + r.W * column, r.Y + r.H * row);
    }
}

void DrawCapsule() {
    int k = GameState.CapsuleKind;
    // Kind 0 means no capsule is falling. Drawable is asked before the cast below, because
    // converting a floating value outside the int range is undefined.
    if (k == 0 || !Drawable(GameState.CapsuleY)) {
        return;
    }
    int x = GameState.CapsuleX;
    int y = static_cast<int>(GameState.CapsuleY);
    // With n rolls the remainder runs from 0 to 2n - 1, and halving it gives 0 to n - 1, each held
    // for two frames.
    int roll = (FrameCounter % (2 * CapsuleLabelRolls)) / 2;
    Draw(Offset(CapsuleBody, CapsuleKindStep * k, 0), x, y);
    // The label goes on after the body, which would otherwise cover it.
    Draw(Offset(CapsuleLabel, CapsuleKindStep * k, roll), x, y);
}

void DrawHazards() {
    int frame = (FrameCounter / 2) % HazardFrames;
    SheetRect picture =
        Offset(HazardFrame, HazardFrameStep * frame, HazardLookStep * (LevelIndex % HazardLooks));
    for (int i = 0; i < GameState.HazardCount; i++) {
        Draw(picture, GameState.Hazards[i].X, GameState.Hazards[i].Y);
    }
}

void DrawShots() {
    for (int i = 0; i < GameState.ShotCount; i++) {
        Draw(ShotPicture, GameState.Shots[i].X, GameState.Shots[i].Y);
    }
}

void DrawHazardExplosions() {
    // Live hazards fill the slots below HazardCount, so an explosion shows only from a slot at or
    // above it; a zero timer marks such a slot as empty.
    for (int i = GameState.HazardCount; i < MaxHazards; i++) {
        const Hazard& slot = GameState.Hazards[i];
        if (slot.ExplodeTimer == 0) {
            continue;
        }
        // The timer runs down while the step runs up: at HazardExplosionFrames the step is 0, and
        // 10 lower it is 5, which is picture 2.
        int e = (HazardExplosionFrames - slot.ExplodeTimer) / 2;
        DrawExplosionPicture(e, slot.X, slot.Y);
        if (slot.X > 200) {
            // The cover is moved down to the explosion's Y both on screen and in the sheet, since
            // frame art is copied to its own place.
            DrawFrameArtPiece(Offset(ExplosionRightWallCover, 0, slot.Y));
        } else if (slot.X <= 15) {
            DrawFrameArtPiece(Offset(ExplosionLeftWallCover, 0, slot.Y));
        }
    }
}

void DrawDebrisAndMarkers() {
    for (int i = 0; i < GameState.DebrisCount; i++) {
        const DebrisPiece& piece = GameState.Debris[i];
        if (!Drawable(piece.Y)) {
            continue;
        }
        int y = static_cast<int>(piece.Y);
        switch (piece.Kind) {
        case DebrisKind::BrickPiece:
            Draw(Offset(PlainBrick, 0, BrickFrameStep * piece.Colour), piece.X, y);
            break;
        case DebrisKind::BombPiece:
            Draw(Offset(BombBrickPicture, 0, BrickFrameStep * ((FrameCounter / 3) % BrickFrames)),
                 piece.X, y);
            break;
        case DebrisKind::ScoreMarker:
            // Step 0 draws nothing. Steps 1 and 2 give column 0, and steps 9 and 10 give column 4.
            if (piece.MarkerStep > 0) {
                // The points' digit, then the zero, in the glyph column of its step: 4 to 0.
                SheetRect glyph =
                    Offset(ScoreGlyph, ScoreGlyphColumnStep * ((piece.MarkerStep - 1) / 2), 0);
                // Combo counts from 1, so a Combo of 3 reads glyph row 2; a 0 would read above the
                // glyphs.
                Draw(Offset(glyph, 0, ScoreGlyphRowStep * (piece.Combo - 1)), piece.X, y);
                Draw(Offset(glyph, 0, ScoreGlyphRowStep * ScoreGlyphPointsRow), piece.X + 4, y);
            }
            break;
        }
    }
}

void DrawBalls() {
    const GameStateRecord& g = GameState;
    bool still = g.LevelIntroTimer > 0 || g.LaunchTimer > 0;
    // Above 99 on the timer the power look is steady; from 99 down the two looks change places
    // every 6 frames.
    bool normalLook = g.PowerBall == 0 || (g.PowerBallTimer <= 99 && (FrameCounter / 6) % 2 == 0);
    for (int i = 0; i < g.BallCount; i++) {
        const Ball& ball = g.Balls[i];
        if (!Drawable(ball.X) || !Drawable(ball.Y)) {
            continue;
        }
        int frame = GameSettings.AnimBall != 0 ? FrameCounter % 4 : 0;
        if (ball.Held != 0 || still) {
            frame = 0;
        }
        if (!normalLook) {
            // The power look's frames follow the four normal ones, so a held power ball shows
            // frame 4. This must come after the reset to 0 above.
            frame += 4;
        }
        Draw(Offset(BallFrame, 0, BallFrameStep * frame), static_cast<int>(ball.X),
             static_cast<int>(ball.Y));
    }
}
