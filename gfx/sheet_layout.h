// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Where every picture lies in the sprite sheet: the one list that the game's drawing and
// the sheet generator in tools/sheet both use.
//
// Logical rectangles are drawn with BlitScaled: the fine copy holds them at twice these
// values, the coarse copy 480 rows lower. Sheet-pixel rectangles are drawn with
// BlitDirect and given for each resolution.
#pragma once

struct SheetRect {
    int X, Y, W, H;
};

// The rectangle moved by (dx, dy): the k-th picture of a row or column of pictures.
constexpr SheetRect Offset(SheetRect r, int dx, int dy) {
    return {r.X + dx, r.Y + dy, r.W, r.H};
}

// The whole sheet, and where its two copies of the logical map lie.
constexpr int SheetWidth = 1440;
constexpr int SheetHeight = 720;
constexpr int CoarseCopyRow = 480;
constexpr SheetRect FineCopy = {0, 0, 640, 480};
constexpr SheetRect CoarseCopy = {0, CoarseCopyRow, 320, 240};

// ---- Logical map (BlitScaled) ----

// Frame art: the sheet holds it at the same positions as the screen.
constexpr SheetRect FrameArt = {0, 0, 320, 240};
constexpr SheetRect LeftWall = {0, 0, 16, 240};
constexpr SheetRect TopWall = {16, 0, 224, 16};
constexpr SheetRect RightWall = {224, 0, 16, 240};
constexpr SheetRect RightWallAndPanel = {224, 0, 96, 240};
constexpr SheetRect TopBorderStrip = {0, 0, 320, 16};
// The right wall drawn over the playfield's objects: its inner half, and its foot with
// the door housing (24 x 240 asked, of which 24 x 40 lie on the screen).
constexpr SheetRect RightWallOverField = {224, 0, 8, 240};
constexpr SheetRect RightWallFootOverField = {224, 200, 24, 240};

// The gate in the top wall; its picture window moves down by the gate's opening.
constexpr SheetRect TopGate = {112, 0, 16, 16};
// The strip the gate window slides over: the shutter on top, the open shaft below.
constexpr SheetRect TopGateStrip = {112, 0, 16, 32};
// Exit door: the backing behind it, the 16 x 16 window of the sliding door (its x is
// chosen by the animation), and the open door that hides a paddle inside it.
constexpr SheetRect ExitDoorBacking = {240, 0, 16, 24};
constexpr SheetRect ExitDoorWindow = {224, 216, 16, 16};
constexpr SheetRect ExitDoorOpen = {240, 200, 32, 40};
// The closed door is the right wall's own piece at ExitDoorWindow; the open door's three
// pictures lie left of it, picture f at 16 f columns left of ExitDoorOpenFrame.
constexpr SheetRect ExitDoorOpenFrame = {208, 216, 16, 16};
constexpr int ExitDoorOpenFrames = 3;
// The door housing at the panel's foot, where the game draws the backing during play.
constexpr SheetRect ExitDoorHousing = {240, 216, 16, 24};

// Balls: frames 0-3 spin, 4-7 the power ball, one under another.
constexpr SheetRect BallFrame = {16, 16, 8, 8};
constexpr int BallFrameStep = 8;
constexpr int BallFrames = 8;
constexpr SheetRect BallShadow = {72, 80, 8, 8};

// The paddle strip (x 24-71); a paddle of width w uses its left and right w/2 pixels.
constexpr SheetRect PaddleStrip = {24, 16, 48, 16};
constexpr SheetRect PaddleShadowStrip = {24, 32, 48, 16};

// The panel's figure cells (frame art, at their screen positions): plain panel colour,
// overdrawn by the score (5 small digits), the lives and the level number (2 each).
constexpr SheetRect ScoreCell = {256, 120, 40, 16};
constexpr SheetRect LivesCell = {266, 164, 16, 16};
constexpr SheetRect LevelCell = {266, 208, 16, 16};

// Panel digits 0-9 side by side.
constexpr SheetRect SmallDigit = {24, 48, 8, 16};
constexpr int SmallDigitStep = 8;
constexpr SheetRect LargeDigit = {112, 108, 10, 20};
constexpr int LargeDigitStep = 10;

// Bricks, 16 x 8: plain code k (1-8) at PlainBrick + 8k rows; the four-frame pictures
// one under another. The pictures are named ...Picture so as not to clash with the brick
// codes of levels/brick_codes.h.
constexpr SheetRect PlainBrick = {24, 56, 16, 8};
constexpr SheetRect ToughBrickPicture = {40, 64, 16, 8};
constexpr SheetRect SolidBrickPicture = {40, 72, 16, 8};
constexpr SheetRect ArmouredBrickPicture = {40, 80, 16, 8};
constexpr SheetRect CountdownBrick = {56, 64, 16, 8};
constexpr SheetRect BombBrickPicture = {56, 96, 16, 8};
constexpr SheetRect OneWayDownPicture = {96, 64, 16, 8}; // code 30
constexpr SheetRect OneWayUpPicture = {96, 96, 16, 8};   // code 31
constexpr int BrickFrameStep = 8;
// Bomb, countdown and one-way bricks have four frames each.
constexpr int BrickFrames = 4;
constexpr SheetRect OneWayBrickShadow = {72, 88, 16, 8}; // + 8 rows for code 31

constexpr SheetRect CapsuleShadow = {72, 72, 16, 8};
// Capsule kind k (1-9) at 16k columns further; the label window rolls down 0-7 rows.
constexpr SheetRect CapsuleBody = {8, 128, 16, 8};
constexpr SheetRect CapsuleLabel = {8, 136, 16, 8};
constexpr int CapsuleKindStep = 16;
constexpr int CapsuleKinds = 9;
constexpr int CapsuleLabelRolls = 8; // label windows 0-7 rows down

// The gun turret's mounting frames 0-3, one under another, and the shot.
constexpr SheetRect GunTurret = {88, 64, 8, 8};
constexpr int GunTurretFrames = 4;
constexpr SheetRect ShotPicture = {88, 96, 8, 16};

// Score-marker glyphs: column a (0-4) 4 pixels apart, row d (0-9) 6 rows apart.
constexpr SheetRect ScoreGlyph = {112, 48, 4, 6};
constexpr int ScoreGlyphColumns = 5;
constexpr int ScoreGlyphRows = 10;

// Button pieces; the highlighted row lies 20 rows under the normal one.
constexpr SheetRect ButtonLeftCap = {132, 48, 16, 20};
constexpr SheetRect ButtonMiddle = {148, 48, 48, 20};
constexpr SheetRect ButtonRightCap = {196, 48, 16, 20};
constexpr int ButtonHighlightRows = 20;

// Hazards: frame k (0-6) 16 columns apart, look v (level mod 3) 16 rows apart.
constexpr SheetRect HazardFrame = {24, 152, 16, 16};
constexpr SheetRect HazardShadow = {136, 152, 16, 16};
constexpr int HazardFrames = 7;
constexpr int HazardLooks = 3;

// Plain panel background, used to clear a statistics cell and its digits.
constexpr SheetRect StatsSignPatch = {256, 120, 7, 7};
constexpr SheetRect StatsDigitPatch = {256, 120, 4, 6};

// Pieces of the frame art repainted every play frame where moving things can reach
// them (besides RightWallOverField and RightWallFootOverField): the inner edge of the
// left wall and the top wall beside the gate.
constexpr SheetRect LeftWallInnerEdge = {12, 0, 4, 240};
constexpr SheetRect GateLeftPiece = {104, 0, 8, 16};
constexpr SheetRect GateRightPiece = {128, 0, 16, 16};
// Wall pieces over a hazard's explosion (moved down to its height) and over the
// exploding paddle.
constexpr SheetRect ExplosionLeftWallCover = {0, 0, 16, 24};
constexpr SheetRect ExplosionRightWallCover = {224, 0, 16, 24};
constexpr SheetRect PaddleExplosionLeftCover = {0, 160, 16, 80};
constexpr SheetRect PaddleExplosionRightCover = {224, 160, 32, 80};

// Steps between neighbouring pictures of the moving objects.
constexpr int GunFrameStep = 8;
constexpr int HazardFrameStep = 16;
constexpr int HazardLookStep = 16;
constexpr int ScoreGlyphColumnStep = 4;
constexpr int ScoreGlyphRowStep = 6;
constexpr int ScoreGlyphPointsRow = 9; // the glyph row that follows the combo's digit
// Columns between the open door's pictures (from ExitDoorOpenFrame leftwards).
constexpr int ExitDoorOpenStep = 16;

// ---- Sheet pixels (BlitDirect) ----

// Background variant v (0-3) at BackgroundColumn + 200v: rows 0-199 the shaded copy,
// rows 200-399 the plain copy, each a 100 x 100 tile repeated two by two.
constexpr int BackgroundColumn = 640;
constexpr int BackgroundVariantWidth = 200;
constexpr int BackgroundPlainRow = 200;
constexpr int BackgroundVariants = 4;
constexpr int BackgroundTileSize = 100;
constexpr int BackgroundAreaWidth = BackgroundVariants * BackgroundVariantWidth;
constexpr SheetRect BackgroundArea = {BackgroundColumn, 0, BackgroundAreaWidth,
                                      2 * BackgroundPlainRow};

// Title logo, fine and coarse copies.
constexpr SheetRect TitleLogoFine = {1104, 400, 336, 148};
constexpr SheetRect TitleLogoCoarse = {1104, 592, 168, 74};

// Explosion frame n (0-11): column n mod 3, row n div 3.
constexpr SheetRect ExplosionFine = {788, 400, 64, 48};
constexpr SheetRect ExplosionCoarse = {788, 592, 32, 24};
constexpr int ExplosionFrames = 12;
constexpr int ExplosionColumns = 3;

// The three glyph grids (GlyphGridLarge, GlyphGridMedium, GlyphGridSmall of gfx/text.h)
// fill this area.
constexpr SheetRect GlyphGridArea = {320, 480, 480, 205};

// The statistics line's sign cell (plain panel colour: both lie in the coarse copy's
// score cell).
constexpr SheetRect StatsSignFine = {260, 600, 14, 14};
constexpr SheetRect StatsSignCoarse = {260, 600, 7, 7};

// The palette ramp the per-level tint sets (gfx/tint.h), entries 238 to 253.
constexpr int TintFirstEntry = 238;
constexpr int TintEntries = 16;
