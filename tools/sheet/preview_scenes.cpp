// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/preview_scenes.h"

namespace {

// Frame art lies in the sheet where it lies on the screen.
void FramePiece(PreviewScreen& s, const SheetRect& r) {
    PreviewPicture(s, r, r.X, r.Y);
}

void Frame(PreviewScreen& s) {
    FramePiece(s, LeftWall);
    FramePiece(s, TopWall);
    FramePiece(s, RightWallAndPanel);
}

// A paddle (or its shadow) of width w cut from a strip: its left and right w/2 pixels.
void Paddle(PreviewScreen& s, const SheetRect& strip, int x, int y, int w) {
    // The middle of the strip is left out: w = 40 joins its first 20 and last 20 columns, which
    // keeps both end caps whole. Use an even w, as an odd one loses a column to the division.
    PreviewScaled(s, x, y, w / 2, strip.H, strip.X, strip.Y);
    PreviewScaled(s, x + w / 2, y, w / 2, strip.H, strip.X + strip.W - w / 2, strip.Y);
}

void Panel(PreviewScreen& s, int score, int lives, int level) {
    PreviewNumber(s, score, ScoreCell.X, ScoreCell.Y, 5, false);
    PreviewNumber(s, lives, LivesCell.X, LivesCell.Y, 2, false);
    PreviewNumber(s, level, LevelCell.X, LevelCell.Y, 2, false);
}

// A brick row layout: plain colours with a few special bricks.
int BrickAt(int r, int c) {
    // Row 1 has code 20 in columns 0, 4, 8 and 12 and code 10 between them.
    if (r == 1) {
        return c % 4 == 0 ? 20 : 10;
    }
    // Rows 2 to 9 use codes 1 to 8, one per row, except for a single code 9 in each, where c + r
    // is 11: column 9 in row 2, column 2 in row 9.
    if (r >= 2 && r <= 9) {
        return (c + r) % 11 == 0 ? 9 : (r - 2) % 8 + 1;
    }
    if (r == 11) {
        // One entry for each of the 13 columns that Bricks walks; 0 leaves a gap.
        const int row[13] = {40, 0, 30, 30, 0, 31, 31, 0, 15, 0, 60, 0, 40};
        return row[c];
    }
    return 0;
}

void Bricks(PreviewScreen& s, int variant, int scrollX, int scrollY, int frame) {
    int base = BackgroundColumn + BackgroundVariantWidth * variant;
    const int tile = BackgroundTileSize;
    // The order matters. A 16 x 8 shadow lies 8 right and 4 down from its brick, so it touches
    // that brick and the cells to the right, below and diagonally below. All of these are drawn
    // later in this order, so their bricks cover the shadow and it shows only over gaps.
    for (int c = 0; c < 13; ++c) {
        for (int r = 0; r < 14; ++r) {
            int code = BrickAt(r, c);
            if (code == 0) {
                continue;
            }
            int x = 16 * c, y = 8 * r;
            // Codes 30 and 31 have shadow pictures of their own, one frame step apart. The shadow
            // of any other brick is a block cut from the background variant's columns.
            if (code == 30 || code == 31) {
                PreviewPicture(s, Offset(OneWayBrickShadow, 0, BrickFrameStep * (code - 30)),
                               x + 24, y + 20);
            } else if (s.Factor == 1) {
                // The source adds the same 8 and 4 as the shadow's position, so the pattern
                // follows the scrolled background: column 1 with scrollX 30 starts at (16 + 30 +
                // 8) % tile.
                PreviewDirect(s, x + 24, y + 20, 16, 8, base + (16 * c + scrollX + 8) % tile,
                              (8 * r + scrollY + 4) % tile);
            } else {
                // PreviewDirect is given doubled positions and sizes here, 2 * (x + 24) being 2 *
                // x + 48. The scroll is not doubled: it counts pixels of the fine picture.
                PreviewDirect(s, 2 * x + 48, 2 * y + 40, 32, 16,
                              base + (32 * c + scrollX + 16) % tile, (16 * r + scrollY + 8) % tile);
            }
            // Codes 1 to 8 keep this picture, one frame step per code; the tests below replace it
            // for the others.
            SheetRect picture = Offset(PlainBrick, 0, BrickFrameStep * code);
            if (code == 9) {
                // Each picture lasts 3 frames here, and 4 for the one-way bricks below.
                picture = Offset(BombBrickPicture, 0, BrickFrameStep * (frame / 3 % BrickFrames));
            } else if (code == 10) {
                picture = ToughBrickPicture;
            } else if (code == 20) {
                picture = SolidBrickPicture;
            } else if (code == 30 || code == 31) {
                picture = Offset(code == 30 ? OneWayDownPicture : OneWayUpPicture, 0,
                                 BrickFrameStep * (frame / 4 % BrickFrames));
            } else if (code == 40 || code == 60) {
                picture = ArmouredBrickPicture;
            } else if (code > 10) {
                // This test must stay last, because 20, 30, 31, 40 and 60 are above 10 too. The
                // last digit picks the frame: code 15 gives 5 / 3 = 1.
                picture = Offset(CountdownBrick, 0, BrickFrameStep * (code % 10 / 3));
            }
            PreviewPicture(s, picture, x + 16, y + 16);
        }
    }
}

void Explosion(PreviewScreen& s, int step, int x, int y) {
    // A picture lasts two steps and a row six, which fits three pictures to a row. Step 4 asks for
    // column 2 of row 0.
    int a = step / 2 % ExplosionColumns, b = step / 6;
    const SheetRect& f = s.Factor == 2 ? ExplosionFine : ExplosionCoarse;
    // Direct drawing takes positions in output pixels, so the logical x and y are multiplied by
    // the factor.
    PreviewDirectPicture(s, Offset(f, f.W * a, f.H * b), s.Factor * x, s.Factor * y);
}

} // namespace

// Paints a play screen from back to front, so a later call covers an earlier one where they
// overlap. The level must be 0 to 3, because it indexes tints unchecked.
void ComposePlay(PreviewScreen& s, int level) {
    const int tints[4][3] = {{150, 100, 180}, {200, 100, 100}, {100, 200, 50}, {150, 150, 50}};
    OpenPreview(s, *s.Sheet, s.Factor, tints[level][0], tints[level][1], tints[level][2]);
    int variant = level % 4, look = level % 3, scrollX = 30, scrollY = 55;
    Frame(s);
    PreviewBackground(s, variant, scrollX, scrollY);
    // Shadows of the moving things.
    PreviewPicture(s, CapsuleShadow, 158, 174);
    // Every shadow in this group lies 8 right and 4 below its object: this one belongs to the ball
    // at (118, 160). They are drawn before the bricks, which therefore cover them.
    PreviewPicture(s, BallShadow, 126, 164);
    PreviewPicture(s, BallShadow, 68, 194);
    Paddle(s, PaddleShadowStrip, 108, 220, 40);
    PreviewPicture(s, Offset(HazardShadow, 0, HazardShadow.H * look), 188, 134);
    PreviewPicture(s, Offset(TopGate, 0, 8), TopGate.X, TopGate.Y);
    Bricks(s, variant, scrollX, scrollY, 5);
    PreviewPicture(s, Offset(CapsuleBody, CapsuleKindStep * 5, 0), 150, 170);
    PreviewPicture(s, Offset(CapsuleLabel, CapsuleKindStep * 5, 2), 150, 170);
    PreviewPicture(s, Offset(HazardFrame, HazardFrame.W * 2, HazardFrame.H * look), 180, 130);
    PreviewPicture(s, ShotPicture, 80, 150);
    PreviewPicture(s, ShotPicture, 96, 170);
    Explosion(s, 4, 30, 140);
    PreviewPicture(s, Offset(ScoreGlyph, ScoreGlyph.W * 4, ScoreGlyph.H * 2), 70, 200);
    PreviewPicture(s, Offset(ScoreGlyph, ScoreGlyph.W * 4, ScoreGlyph.H * 9), 74, 200);
    PreviewPicture(s, Offset(BallFrame, 0, BallFrameStep), 118, 160);
    PreviewPicture(s, Offset(BallFrame, 0, BallFrameStep * 5), 60, 190);
    // This wall piece comes after the bricks, capsule, hazard, shots and balls, so it hides
    // whatever reaches under it. The door goes on top of it and has to follow.
    FramePiece(s, RightWallOverField);
    PreviewPicture(s, ExitDoorBacking, ExitDoorHousing.X, ExitDoorHousing.Y);
    // The negative offset selects the frame one width to the left of ExitDoorOpenFrame.
    PreviewPicture(s, Offset(ExitDoorOpenFrame, -ExitDoorOpenFrame.W, 0), ExitDoorWindow.X,
                   ExitDoorWindow.Y);
    Paddle(s, PaddleStrip, 100, 216, 40);
    PreviewPicture(s, Offset(GunTurret, 0, GunTurret.H * 3), 116, 216);
    Panel(s, 12340, 3, level + 1);
    // The last of the four screens shows the game-over texts in place of the level number.
    if (level == 3) {
        PreviewText(s, "GAME-OVER", 84, 60, false);
        PreviewText(s, "NEW HIGH SCORE! ENTER YOUR NAME", 50, 76, true);
    } else {
        PreviewText(s, "LEVEL", 80, 60, false);
        PreviewText(s, level < 9 ? "0" : "1", 140, 60, false);
        // The second element ends the string. Level 0 shows "0" and then "1", side by side as 01.
        char n[2] = {char('0' + (level + 1) % 10), 0};
        PreviewText(s, n, 148, 60, false);
    }
    PreviewText(s, "FPS:", 248, 230, true);
}

void ComposeTitle(PreviewScreen& s) {
    OpenPreview(s, *s.Sheet, s.Factor, 150, 100, 180);
    Frame(s);
    PreviewBackground(s, 0, 40, 40);
    // The logo is placed in output pixels, hence the factor; the buttons and texts below take
    // logical positions.
    PreviewDirectPicture(s, s.Factor == 2 ? TitleLogoFine : TitleLogoCoarse, 40 * s.Factor,
                         50 * s.Factor);
    PreviewButton(s, 80, 150, 80, "OPTIONS", true, 0);
    PreviewButton(s, 80, 174, 80, "START", false, 0);
    PreviewText(s, "CLICK START OR PRESS C!", 64, 218, true);
    PreviewText(s, "VERSION 1.0 (C) QUENVARIX", 64, 228, true);
    PreviewText(s, "HIGH SCORE: 0123456789", 24, 24, true);
    Panel(s, 0, 3, 0);
}

void ComposeScores(PreviewScreen& s) {
    OpenPreview(s, *s.Sheet, s.Factor, 60, 160, 200);
    Frame(s);
    PreviewBackground(s, 1, 10, 70);
    PreviewText(s, "HIGH SCORE TABLE", 60, 32, false);
    const char* names[8] = {"MAXWELL",  "NINA W.", "QUIZ-KID", "ZOE & BO",
                            "GOLDMINE", "O'DELL",  "UV-8135",  "JACK/IVY"};
    for (int i = 0; i < 8; ++i) {
        // The scores fall from 98760 to 20983 at i = 7, so all eight keep five digits. Rows are 20
        // apart and the last starts at 208, above the closing line at 226.
        PreviewNumber(s, 98760 - 11111 * i, 80, 68 + 20 * i, 5, true);
        PreviewText(s, names[i], 142, 72 + 20 * i, false);
    }
    PreviewText(s, "SPECIAL THANKS TO: MNW CG O0DQ IL1 S5 Z2 B8 UV", 20, 226, true);
    Panel(s, 0, 3, 0);
}
