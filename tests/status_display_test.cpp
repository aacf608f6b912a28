// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The status stage of the play frame: the panel figures and the extra life, the banners,
// the statistics line, and the frame end with its full redraw.
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "platform/pacer.h"
#include "shell/play_loop.h"
#include "store/settings.h"
#include "tests/play_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using playdraw::Canvas;
using playdraw::Empty;
using playdraw::Paint;

constexpr int DigitFirst = 20;  // small digit d has index 20 + d
constexpr int GlyphFirst = 150; // the glyph of character c has index 150 + c - 32

class StatusDisplay : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        canvas.Open(GetParam());
        for (int d = 0; d < 10; d++) {
            Paint({24 + 8 * d, 48, 8, 16}, static_cast<Uint8>(DigitFirst + d));
        }
        // Each glyph's picture is its top-left pixel alone, so that overlapping
        // neighbours leave it visible.
        for (int g = 0; g < 60; g++) {
            Uint8 index = static_cast<Uint8>(GlyphFirst + g);
            for (const GlyphGrid& grid : {GlyphGridLarge, GlyphGridMedium, GlyphGridSmall}) {
                SetSheetPixel(grid.OriginX + grid.CellW * (g % 15),
                              grid.OriginY + grid.CellH * (g / 15), index);
            }
            if (g >= 16 && g <= 25) { // the statistics digits are read one row lower
                SetSheetPixel(336 + 16 * (g - 16), 607, index);
            }
        }
    }

    // The panel figure of `digits` small digits at logical (x, y), "." where none is.
    std::string Figure(int x, int y, int digits) const {
        std::string shown;
        for (int i = 0; i < digits; i++) {
            int index = canvas.At(x + 8 * i, y);
            bool digit = index >= DigitFirst && index < DigitFirst + 10;
            shown += digit ? static_cast<char>('0' + index - DigitFirst) : '.';
        }
        return shown;
    }

    // Text of `length` characters at logical (x, y), `advance` logical pixels apart.
    std::string Text(int x, int y, int length, int advance = 8) const {
        std::string shown;
        for (int i = 0; i < length; i++) {
            int index = canvas.AtScreen(canvas.Scale() * x + canvas.Scale() * advance * i,
                                        canvas.Scale() * y);
            bool glyph = index >= GlyphFirst && index < GlyphFirst + 60;
            shown += glyph ? static_cast<char>(32 + index - GlyphFirst) : '.';
        }
        return shown;
    }

    // The banner line at y 120.
    std::string Banner() const { return Text(80, 120, 9); }

    Canvas canvas;
};

INSTANTIATE_TEST_SUITE_P(Status, StatusDisplay, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "HiRes" : "LowRes"; });

// The score is drawn, in its last five digits, only in a frame in which it changed.
TEST_P(StatusDisplay, ScoreFigureWhenChanged) {
    struct {
        int32_t Score;
        int Changed;
        const char* Shown;
    } cases[] = {{42, 1, "00042"}, {123456, 1, "23456"}, {99999, 1, "99999"}, {500, 0, "....."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Score);
        canvas.Clear();
        GameState.Score = c.Score;
        GameState.ScoreChanged = c.Changed;
        DrawPlayFrame();
        EXPECT_EQ(Figure(256, 120, 5), c.Shown);
        EXPECT_EQ(GameState.ScoreChanged, 0);
    }
}

// Points that take the score above 10000 give one life, shown in the same frame; later
// points give nothing for the rest of the run.
TEST_P(StatusDisplay, ExtraLifeOnceAbove10000) {
    struct Step {
        int32_t Score;
        int Changed;
        int Lives;
        const char* LivesShown;
    };
    const Step steps[] = {
        {9990, 1, 3, ".."},  {10000, 1, 3, ".."}, {10010, 0, 3, ".."},
        {10020, 1, 4, "04"}, {10030, 1, 4, ".."}, {25000, 1, 4, ".."},
    };
    GameState.Lives = 3;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "score " << s.Score);
        canvas.Clear();
        GameState.Score = s.Score;
        GameState.ScoreChanged = s.Changed;
        DrawPlayFrame();
        EXPECT_EQ(GameState.Lives, s.Lives);
        EXPECT_EQ(Figure(266, 164, 2), s.LivesShown);
        EXPECT_EQ(GameState.BonusLifeGiven, s.Score > 10010 ? 1 : 0);
    }
}

// The game sets LivesChanged instead of drawing; the figure is drawn once and the flag
// cleared.
TEST_P(StatusDisplay, LivesFigureWhenChanged) {
    GameState.Lives = 7;
    GameState.LivesChanged = 1;
    DrawPlayFrame();
    EXPECT_EQ(Figure(266, 164, 2), "07");
    EXPECT_EQ(GameState.LivesChanged, 0);
    canvas.Clear();
    DrawPlayFrame();
    EXPECT_EQ(Figure(266, 164, 2), "..");
}

struct BannerCase {
    int Lap, Level, Timer;
    const char* Text; // at (80, Timer + 16), or FINAL LEVEL at (72, ...)
    const char* Number;
};

// "LEVEL" with the two-character number LapCount * 25 + LevelIndex + 1, or "FINAL LEVEL"
// on level index 24 in every lap, at the height of the banner timer.
TEST_P(StatusDisplay, LevelBannerNamesTheLevel) {
    const BannerCase cases[] = {
        {0, 0, 79, "LEVEL", "01"},      {0, 0, 1, "LEVEL", "01"},
        {0, 16, 40, "LEVEL", "17"},     {1, 0, 40, "LEVEL", "26"},
        {1, 23, 40, "LEVEL", "49"},     {3, 23, 9, "LEVEL", "99"},
        {4, 0, 9, "LEVEL", "101"},      {0, 24, 40, "FINAL LEVEL", ""},
        {1, 24, 40, "FINAL LEVEL", ""}, {2, 24, 79, "FINAL LEVEL", ""},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "lap " << c.Lap << ", level index " << c.Level);
        canvas.Clear();
        GameState.LapCount = c.Lap;
        LevelIndex = c.Level;
        GameState.LevelIntroTimer = c.Timer;
        DrawPlayFrame();
        std::string text = c.Text;
        int x = text == "LEVEL" ? 80 : 72;
        int y = c.Timer + 16;
        EXPECT_EQ(Text(x, y, static_cast<int>(text.size())), text);
        EXPECT_EQ(Text(x, y - 1, 1), ".");
        std::string number = c.Number;
        EXPECT_EQ(Text(140, y, static_cast<int>(number.size())), number);
    }
}

// Counted down from 80 before each frame is drawn, the banner is first drawn at y 95 and
// rises one pixel a frame to y 17 on its 79th and last frame.
TEST_P(StatusDisplay, LevelBannerRisesFrom95To17) {
    GameState.LevelIntroTimer = 80;
    std::string heights;
    for (int frame = 1; frame <= 80; frame++) {
        GameState.LevelIntroTimer--; // the game's own countdown, before the drawing
        canvas.Clear();
        DrawPlayFrame();
        int found = 0;
        for (int y = 0; y < 240; y++) {
            if (Text(80, y, 5) == "LEVEL") {
                found = y;
            }
        }
        ASSERT_EQ(found, frame <= 79 ? 96 - frame : 0) << "frame " << frame;
    }
}

// "GAME-OVER" on the countdown's frames 80 down to 2, not on the last; the level banner
// comes first.
TEST_P(StatusDisplay, GameOverBannerDuringTheCountdown) {
    GameState.Lives = 0;
    for (int timer = 80; timer >= 0; timer--) {
        canvas.Clear();
        GameState.GameOverTimer = timer;
        DrawPlayFrame();
        ASSERT_EQ(Banner(), timer > 1 ? "GAME-OVER" : ".........") << "timer " << timer;
    }
    canvas.Clear();
    GameState.GameOverTimer = 40;
    GameState.LevelIntroTimer = 30;
    DrawPlayFrame();
    EXPECT_EQ(Banner(), ".........");
    EXPECT_EQ(Text(80, 46, 5), "LEVEL");
}

// In a demo game "DEMO-MODE" shows on 30 of every 50 frames, from FrameCounter 0 on, and
// not while the level banner or the game-over banner runs.
TEST_P(StatusDisplay, DemoBannerBlinks) {
    GameState.DemoMode = 1;
    FrameCounter = 49;
    int shown = 0;
    for (int frame = 0; frame < 50; frame++) {
        canvas.Clear();
        DrawPlayFrame();
        bool on = FrameCounter % 50 < 30;
        ASSERT_EQ(Banner(), on ? "DEMO-MODE" : ".........") << "FrameCounter " << FrameCounter;
        shown += on;
    }
    EXPECT_EQ(shown, 30);

    FrameCounter = 0;
    GameState.LevelIntroTimer = 80;
    for (int frame = 1; frame <= 79; frame++) {
        GameState.LevelIntroTimer--;
        canvas.Clear();
        DrawPlayFrame();
        ASSERT_EQ(Banner(), ".........") << "banner frame " << frame;
    }
    canvas.Clear();
    GameState.LevelIntroTimer = 0;
    FrameCounter = 99; // seen as 100: on
    DrawPlayFrame();
    EXPECT_EQ(Banner(), "DEMO-MODE");

    canvas.Clear();
    GameState.Lives = 0;
    GameState.GameOverTimer = 20;
    FrameCounter = 99;
    DrawPlayFrame();
    EXPECT_EQ(Banner(), "GAME-OVER");
}

// "FPS:" with the frame-time factor in percent and "BSP:" with the ball speed in tenths,
// both truncated in single precision; nothing without the statistics flag.
TEST_P(StatusDisplay, StatisticsLine) {
    struct {
        float Speed, Factor;
        const char *Fps, *Bsp;
    } cases[] = {
        {1.5f, 1.0f, "100", "15"},
        {1.8f, 1.0f, "100", "18"},
        {3.1f, 20.0f / 18.0f, "111", "31"},
        {2.7f, 1e9f, "647", "27"}, // beyond the int range: the figure saturates
    };
    StatsDisplay = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.Speed << ", factor " << c.Factor);
        canvas.Clear();
        GameState.BallSpeed = c.Speed;
        SpeedFactor = c.Factor;
        DrawPlayFrame();
        EXPECT_EQ(Text(248, 230, 4, 4), "FPS:");
        EXPECT_EQ(Text(268, 230, 3, 4), c.Fps);
        EXPECT_EQ(Text(280, 230, 4, 4), "BSP:");
        EXPECT_EQ(Text(300, 230, 2, 4), c.Bsp);
    }
    // Frames on time on the scripted clock read 100.
    SpeedFactor = 1.7f;
    DrawPlayFrame();
    canvas.Clear();
    DrawPlayFrame();
    EXPECT_EQ(Text(268, 230, 3, 4), "100");

    StatsDisplay = 0;
    canvas.Clear();
    DrawPlayFrame();
    EXPECT_EQ(Text(248, 230, 4, 4), "....");
}

// After a full redraw is asked for, the frame takes three presentations: the background
// is painted twice around one (the scroll moves three times in the frame), the right
// wall's whole strip is painted and presented twice, then the level's tint is applied.
TEST_P(StatusDisplay, FullRedrawPaintsBothBuffersAndTintsAgain) {
    Paint({224, 0, 16, 240}, 245); // a tint-ramp entry: drawn before the tint changes
    LevelIndex = 7;
    GameSettings.Scrolling = 1;
    ScrollX = 10;
    ScrollStepX = 1;
    SDL_Color before = SpriteSheet->format->palette->colors[245];
    Uint32 strip = PaletteRGB(245);

    DrawPlayFrame();
    EXPECT_EQ(Script.Frame, 1);
    EXPECT_EQ(ScrollX, 11);
    EXPECT_EQ(SpriteSheet->format->palette->colors[245].r, before.r);
    EXPECT_EQ(canvas.At(235, 50), Empty);

    FullRedraw = 1;
    DrawPlayFrame();
    EXPECT_EQ(Script.Frame, 1 + 3);
    EXPECT_EQ(ScrollX, 14);
    EXPECT_EQ(FullRedraw, 0);
    EXPECT_EQ(ScreenRGB(canvas.Scale() * 235, canvas.Scale() * 50), strip);
    const LevelRecord& level = LevelTable[7];
    SDL_Color full = SpriteSheet->format->palette->colors[253];
    EXPECT_EQ(full.r, static_cast<Uint8>(level.TintR));
    EXPECT_EQ(full.g, static_cast<Uint8>(level.TintG));
    EXPECT_EQ(full.b, static_cast<Uint8>(level.TintB));

    DrawPlayFrame();
    EXPECT_EQ(Script.Frame, 5);
}

} // namespace
