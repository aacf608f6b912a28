// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared set-up of the play-frame drawing tests: a blank sheet with a distinct colour for
// every palette index, pictures painted into both copies of the logical art, a black
// screen, and read-back of the palette index a logical screen pixel shows.
#pragma once

#include "game/game_state.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

namespace playdraw {

constexpr int Empty = -1; // a pixel nothing was drawn on (still black)

// Indices the tests paint the shared pictures in.
constexpr int ExplosionFirst = 40; // explosion picture n has index 40 + n
constexpr int LeftWallIndex = 61;
constexpr int RightWallIndex = 63;

struct Canvas {
    bool HiRes = false;
    std::map<Uint32, int> IndexOf;

    // The screen in one mode over a blank sheet, a quiet game in play: five lives, the
    // paddle at 112, no ball, nothing else, and the ball spin off.
    void Open(bool hiRes) {
        HiRes = hiRes;
        ASSERT_NE(OpenTestScreen(hiRes), nullptr);
        MakeBlankSheet();
        IndexOf = UseDistinctPalette();
        FillScreen(0x000000);
        GameState.Lives = 5;
        GameState.PaddleX = 112;
        GameState.BallCount = 0;
        GameSettings.AnimBall = 0;
    }

    int Scale() const { return HiRes ? 2 : 1; }

    // The palette index shown at a screen pixel, or Empty.
    int AtScreen(int x, int y) const {
        auto found = IndexOf.find(ScreenRGB(x, y));
        return found == IndexOf.end() ? Empty : found->second;
    }

    // The index at a logical pixel (its top-left screen pixel at 640 x 480).
    int At(int x, int y) const { return AtScreen(Scale() * x, Scale() * y); }

    void Clear() const { FillScreen(0x000000); }
};

// A drawing test run at both resolutions (the parameter: 640 x 480), on an open Canvas.
class DrawingTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { canvas.Open(GetParam()); }
    Canvas canvas;
};

// Names the two instances of a DrawingTest.
inline const char* ResolutionName(const ::testing::TestParamInfo<bool>& p) {
    return p.param ? "HiRes" : "LowRes";
}

// Paints a logical picture in one index, in the fine and the coarse copy.
inline void Paint(const SheetRect& r, Uint8 index) {
    for (int y = r.Y; y < r.Y + r.H; y++) {
        for (int x = r.X; x < r.X + r.W; x++) {
            SetSheetPixel(x, y + 480, index);
            for (int d = 0; d < 4; d++) {
                SetSheetPixel(2 * x + d % 2, 2 * y + d / 2, index);
            }
        }
    }
}

// Paints a logical picture with index first + (column - r.X) in each column.
inline void PaintColumns(const SheetRect& r, int first) {
    for (int x = r.X; x < r.X + r.W; x++) {
        Paint({x, r.Y, 1, r.H}, static_cast<Uint8>(first + x - r.X));
    }
}

// Paints a logical picture with index first + (row - r.Y) in each row.
inline void PaintRows(const SheetRect& r, int first) {
    for (int y = r.Y; y < r.Y + r.H; y++) {
        Paint({r.X, y, r.W, 1}, static_cast<Uint8>(first + y - r.Y));
    }
}

// Paints a rectangle of sheet pixels (art drawn with BlitDirect) in one index.
inline void PaintPixels(const SheetRect& r, Uint8 index) {
    for (int y = r.Y; y < r.Y + r.H; y++) {
        for (int x = r.X; x < r.X + r.W; x++) {
            SetSheetPixel(x, y, index);
        }
    }
}

// Explosion picture n in both resolutions' copies, each in its own index.
inline void PaintExplosionPictures() {
    for (int n = 0; n < 12; n++) {
        int a = n % 3, b = n / 3;
        Uint8 index = static_cast<Uint8>(ExplosionFirst + n);
        PaintPixels({788 + 32 * a, 592 + 24 * b, 32, 24}, index);
        PaintPixels({788 + 64 * a, 400 + 48 * b, 64, 48}, index);
    }
}

} // namespace playdraw
