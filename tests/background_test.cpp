// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The scrolling background: scroll steps and wrap, and the tiling of the whole playfield
// at both resolutions, read back pixel by pixel.
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "shell/play_loop.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

void ResetScroll(int x, int y, int stepX, int stepY) {
    ScrollX = x;
    ScrollY = y;
    ScrollStepX = stepX;
    ScrollStepY = stepY;
}

std::vector<Uint8> ScreenBytes() {
    SDL_LockSurface(Screen);
    const Uint8* p = static_cast<const Uint8*>(Screen->pixels);
    std::vector<Uint8> bytes(p, p + Screen->pitch * Screen->h);
    SDL_UnlockSurface(Screen);
    return bytes;
}

// Puts back the settings, level and scroll a test changes.
struct StateGuard {
    SettingsRecord Settings = GameSettings;
    int32_t Level = LevelIndex;
    ~StateGuard() {
        GameSettings = Settings;
        LevelIndex = Level;
        ResetScroll(0, 0, 1, 1);
    }
};

struct TilingCase {
    bool HiRes;
    int Level, ScrollX, ScrollY;
    bool Scrolling;
};

class BackgroundTiling : public ::testing::TestWithParam<TilingCase> {};

// Screen pixel (X, Y) of the playfield shows tile pixel ((X - A + ScrollX) mod 100,
// (Y - A + ScrollY) mod 100) of the level's variant, from the shaded copy in the left band
// (X < 2A) and the top band (Y < 3A / 2), from the plain copy elsewhere; A is the wall's
// width on screen. Nothing outside the playfield is touched.
TEST_P(BackgroundTiling, EveryPlayfieldPixelShowsItsTilePixel) {
    const TilingCase& c = GetParam();
    StateGuard guard;
    ASSERT_NE(OpenTestScreen(c.HiRes), nullptr);
    MakeBlankSheet();
    std::map<Uint32, int> indexOf = UseDistinctPalette();
    GameSettings.Scrolling = c.Scrolling;
    LevelIndex = c.Level;
    int s = c.HiRes ? 2 : 1, a = 16 * s;
    for (bool byX : {true, false}) {
        SCOPED_TRACE(byX ? "x coordinate" : "y coordinate");
        FillBackgroundTiles(c.Level % 4, byX);
        FillScreen(0x000000);
        ResetScroll(c.ScrollX, c.ScrollY, 1, 1);
        ScrollBackground();
        DrawBackground();
        if (c.Scrolling) {
            ASSERT_EQ(ScrollX, (c.ScrollX + 1) % TileSize);
        }
        int failures = 0;
        for (int y = 0; y < 240 * s && failures < 5; y++) {
            for (int x = 0; x < 320 * s && failures < 5; x++) {
                Uint32 rgb = ScreenRGB(x, y);
                bool inside = x >= a && x < 224 * s && y >= a;
                int expected = -1;
                if (inside) {
                    bool shaded = x < 2 * a || y < a + a / 2;
                    int t = byX ? (x - a + ScrollX) % TileSize : (y - a + ScrollY) % TileSize;
                    expected = t + (shaded ? 0 : 100);
                }
                int shown = indexOf.count(rgb) ? indexOf[rgb] : -1;
                if (shown != expected) {
                    ADD_FAILURE() << "screen (" << x << ", " << y << ") shows " << shown
                                  << ", expected " << expected;
                    failures++;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Background, BackgroundTiling,
    ::testing::Values(TilingCase{false, 0, 0, 0, false}, TilingCase{false, 1, 37, 81, false},
                      TilingCase{false, 6, 99, 99, false}, TilingCase{false, 4, 98, 63, true},
                      TilingCase{true, 0, 0, 0, false}, TilingCase{true, 3, 63, 5, false},
                      TilingCase{true, 4, 99, 99, false}, TilingCase{true, 9, 50, 98, true}),
    [](const auto& param) {
        const TilingCase& c = param.param;
        return std::string(c.HiRes ? "HiRes" : "LowRes") + "_Level" + std::to_string(c.Level) +
               "_Scroll" + std::to_string(c.ScrollX) + "x" + std::to_string(c.ScrollY) +
               (c.Scrolling ? "_Moving" : "");
    });

struct ScrollCase {
    int Scrolling, StepX, StepY, StartX, StartY, EndX, EndY;
};

TEST(BackgroundScroll, StepsWrapAtTheTileSizeOnlyWhenScrollingIsOn) {
    const ScrollCase cases[] = {
        {1, 1, 1, 99, 99, 0, 0},   {1, 0, 1, 99, 98, 99, 99}, {1, 1, 0, 42, 99, 43, 99},
        {1, 0, 0, 99, 99, 99, 99}, {0, 1, 1, 99, 50, 99, 50}, {1, 1, 1, 0, 0, 1, 1},
    };
    StateGuard guard;
    ASSERT_NE(OpenTestScreen(false), nullptr);
    MakeBlankSheet();
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.StartX << "," << c.StartY << " step "
                                        << c.StepX << "," << c.StepY);
        GameSettings.Scrolling = c.Scrolling;
        ResetScroll(c.StartX, c.StartY, c.StepX, c.StepY);
        ScrollBackground();
        DrawBackground();
        EXPECT_EQ(ScrollX, c.EndX);
        EXPECT_EQ(ScrollY, c.EndY);
    }
}

TEST(BackgroundScroll, RefreshPaintsTwiceAndMovesTheScrollTwice) {
    StateGuard guard;
    ASSERT_NE(OpenTestScreen(true), nullptr);
    MakeBlankSheet();
    GameSettings.Scrolling = 1;
    ResetScroll(98, 10, 1, 0);
    RefreshBackground();
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 10);
}

// With scrolling off, repainting the background and the brick field (static codes only)
// gives the same screen every frame; with it on, the picture moves.
TEST(BackgroundScroll, ScrollingOffKeepsBackgroundAndShadowsStill) {
    StateGuard guard;
    for (bool hiRes : {false, true}) {
        SCOPED_TRACE(hiRes ? "640 x 480" : "320 x 240");
        ASSERT_NE(OpenTestScreen(hiRes), nullptr);
        MakeBlankSheet();
        UseDistinctPalette();
        FillBackgroundTiles(2, true);
        LevelIndex = 2;
        std::memset(BrickGrid, 0, sizeof BrickGrid);
        for (int c = 0; c < GridColumns; c++) {
            BrickGrid[3 * GridColumns + c] = 1 + c % 8;
            BrickGrid[7 * GridColumns + c] = 10;
        }
        for (int scrolling : {0, 1}) {
            GameSettings.Scrolling = scrolling;
            ResetScroll(40, 70, 1, 1);
            ScrollBackground();
            DrawBackground();
            DrawBrickField();
            std::vector<Uint8> first = ScreenBytes();
            ScrollBackground();
            DrawBackground();
            DrawBrickField();
            EXPECT_EQ(first == ScreenBytes(), scrolling == 0) << "scrolling " << scrolling;
        }
        std::memset(BrickGrid, 0, sizeof BrickGrid);
    }
}

} // namespace
