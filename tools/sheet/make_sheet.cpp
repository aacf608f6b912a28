// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Draws the whole sprite sheet and writes it as an 8-bit BMP: make_sheet OUTPUT.
#include "tools/sheet/art_background.h"
#include "tools/sheet/art_bricks.h"
#include "tools/sheet/art_buttons.h"
#include "tools/sheet/art_explosions.h"
#include "tools/sheet/art_glyphs.h"
#include "tools/sheet/art_hazards.h"
#include "tools/sheet/art_logo.h"
#include "tools/sheet/art_objects.h"
#include "tools/sheet/art_panel.h"
#include "tools/sheet/art_walls.h"
#include "tools/sheet/bmp_file.h"
#include "tools/sheet/canvas.h"
#include "tools/sheet/palette.h"

#include <cstdio>

// Builds the sheet in memory and saves it. The art functions take no arguments and return nothing:
// what they draw is collected from the global SheetPixels, then joined with the global Palette in
// an IndexedImage for writing. ClearSheet has to come before the first of them, since it
// overwrites the whole canvas. The exit code is 2 for wrong usage and 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::printf("usage: make_sheet OUTPUT.bmp\n");
        return 2;
    }
    BuildPalette();
    ClearSheet();
    DrawWalls();
    DrawTopGate();
    DrawExitDoor();
    DrawPanel();
    DrawBackgrounds();
    DrawGlyphGrids();
    DrawDigits();
    DrawScoreMarkers();
    DrawBricks();
    DrawBall();
    DrawPaddle();
    DrawGun();
    DrawCapsules();
    DrawButtons();
    DrawHazards();
    DrawExplosions();
    DrawLogo();
    IndexedImage sheet;
    sheet.W = SheetWidth;
    sheet.H = SheetHeight;
    // The two-dimensional array is one contiguous block of single bytes, so sizeof is also its
    // pixel count.
    sheet.Index.assign(&SheetPixels[0][0], &SheetPixels[0][0] + sizeof SheetPixels);
    for (int c = 0; c < 256; ++c) {
        sheet.Palette[c][0] = Palette[c].R;
        sheet.Palette[c][1] = Palette[c].G;
        sheet.Palette[c][2] = Palette[c].B;
    }
    if (!WriteIndexedBmp(argv[1], sheet)) {
        std::printf("cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
