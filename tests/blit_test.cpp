// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

// Paints every pixel of a sheet rectangle with an index that encodes its position.
static Uint8 MarkerIndex(int x, int y) {
    // The modulo keeps the result in 0 to 199, so the cast to Uint8 loses nothing. Pixel (3, 480)
    // gives 21 + 6240 = 6261, hence 61; its right-hand neighbour is 7 higher and the one below 13
    // higher, so a blit that is off by one pixel shows up.
    return static_cast<Uint8>((x * 7 + y * 13) % 200);
}

static void PaintMarkers(int sx, int sy, int w, int h) {
    for (int y = sy; y < sy + h; y++) {
        for (int x = sx; x < sx + w; x++) {
            SetSheetPixel(x, y, MarkerIndex(x, y));
        }
    }
}

TEST(BlitScaled, LowResolutionCopiesTheCoarseArtPixelForPixel) {
    OpenTestScreen(false);
    MakeBlankSheet();
    // At low resolution logical row 0 is read from sheet row 480, so the 16 x 240 picture occupies
    // rows 480 to 719.
    PaintMarkers(0, 480, 16, 240);
    FillScreen(0x123456);
    BlitScaled(SpriteSheet, 0, 0, 16, 240, 0, 0);
    for (int y = 0; y < 240; y += 7) {
        for (int x = 0; x < 16; x++) {
            ASSERT_EQ(ScreenRGB(x, y), PaletteRGB(MarkerIndex(x, y + 480))) << x << "," << y;
        }
    }
    // An untouched pixel serves as the reference, so the check holds even if the screen format
    // rounds the fill colour.
    EXPECT_EQ(ScreenRGB(16, 0), ScreenRGB(200, 100)); // nothing drawn beyond the width
}

TEST(BlitScaled, HighResolutionCopiesTheFineArtAtDoubleSize) {
    OpenTestScreen(true);
    MakeBlankSheet();
    PaintMarkers(0, 0, 32, 480);
    BlitScaled(SpriteSheet, 0, 0, 16, 240, 0, 0);
    for (int y = 0; y < 480; y += 5) {
        for (int x = 0; x < 32; x++) {
            ASSERT_EQ(ScreenRGB(x, y), PaletteRGB(MarkerIndex(x, y))) << x << "," << y;
        }
    }
}

TEST(BlitScaled, MapsLogicalPositionsToBothCopies) {
    for (bool hiRes : {false, true}) {
        OpenTestScreen(hiRes);
        MakeBlankSheet();
        int s = hiRes ? 2 : 1;
        // Logical (24, 48) is sheet pixel (48, 96) at high resolution and (24, 528) at low
        // resolution.
        int sheetY = hiRes ? 2 * 48 : 48 + 480;
        SetSheetPixel(24 * s, sheetY, 7); // top-left of the logical picture at (24, 48)
        FillScreen(0);
        BlitScaled(SpriteSheet, 100, 60, 8, 16, 24, 48);
        EXPECT_EQ(ScreenRGB(100 * s, 60 * s), PaletteRGB(7)) << hiRes;
    }
}

TEST(BlitDirect, ColourKeyLeavesTheScreenPixelUnchanged) {
    for (bool hiRes : {false, true}) {
        OpenTestScreen(hiRes);
        MakeBlankSheet();
        // Only the second pixel of the copied row is painted; (10, 500) keeps the blank sheet's
        // index, which must not be drawn.
        SetSheetPixel(11, 500, 3);
        FillScreen(0x00FF00);
        Uint32 background = ScreenRGB(0, 0);
        BlitDirect(SpriteSheet, 20, 20, 4, 4, 10, 500);
        EXPECT_EQ(ScreenRGB(20, 20), background);
        EXPECT_EQ(ScreenRGB(21, 20), PaletteRGB(3));
        // BlitDirect took (10, 500) as a raw sheet position, but here it is logical: sheet (10,
        // 980) or (20, 1000), neither of them painted.
        BlitScaled(SpriteSheet, 40, 40, 4, 4, 10, 500);
        EXPECT_EQ(ScreenRGB(hiRes ? 80 : 40, hiRes ? 80 : 40), background);
    }
}

TEST(BlitDirect, CoordinatesAreTruncatedToSixteenBits) {
    OpenTestScreen(false);
    MakeBlankSheet();
    SetSheetPixel(5, 6, 9);
    FillScreen(0);
    // 65536 + 30 wraps to 30 in a 16-bit rectangle field.
    BlitDirect(SpriteSheet, 65536 + 30, 40, 1, 1, 65536 + 5, 6);
    EXPECT_EQ(ScreenRGB(30, 40), PaletteRGB(9));
}

TEST(TintSheet, FillsTheRampFromAQuarterToTheFullColour) {
    OpenTestScreen(false);
    MakeBlankSheet();
    TintSheet(255, 0, 0);
    SDL_Color* colours = SpriteSheet->format->palette->colors;
    // The first entry is 255 * 5 / 20 = 63.75, truncated to 63; the last is 255 * 20 / 20 = 255.
    EXPECT_EQ(colours[238].r, 63);
    EXPECT_EQ(colours[253].r, 255);
    for (int i = 238; i <= 253; i++) {
        EXPECT_EQ(colours[i].g, 0);
        EXPECT_EQ(colours[i].b, 0);
        EXPECT_EQ(colours[i].r, static_cast<int>(255.0f * static_cast<float>(i - 238 + 5) / 20.0f));
    }
    EXPECT_EQ(colours[237].r, 237); // entries outside the ramp are left alone
    EXPECT_EQ(colours[254].r, 254);

    TintSheet(0, 0, 0);
    for (int i = 238; i <= 253; i++) {
        EXPECT_EQ(colours[i].r | colours[i].g | colours[i].b, 0);
    }
}

TEST(TintSheet, ChangesWhatIsDrawnAfterwardsOnly) {
    OpenTestScreen(false);
    MakeBlankSheet();
    // Index 253 is the end of the ramp and so takes the full tint colour.
    SetSheetPixel(0, 480, 253);
    TintSheet(0, 0, 255);
    BlitScaled(SpriteSheet, 0, 0, 1, 1, 0, 0);
    Uint32 before = ScreenRGB(0, 0);
    TintSheet(255, 0, 0);
    EXPECT_EQ(ScreenRGB(0, 0), before);
    // The second copy goes one pixel to the right, so both results can be compared.
    BlitScaled(SpriteSheet, 1, 0, 1, 1, 0, 0);
    EXPECT_EQ(ScreenRGB(1, 0), PaletteRGB(253));
    EXPECT_NE(ScreenRGB(1, 0), before);
}
