// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The display on SDL's dummy driver: the window at the factor QUENVARIX_SCALE asks for,
// full screen on a desktop of known size (the picture centred at the largest factor, the
// border black, the pointer mapped back through it), W's switch keeping the picture, and
// a replay that the factor leaves exactly as it was.
#include "gfx/screen.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "tests/e2e_support.h"
#include "tests/support/fixture.h"
#include "tools/replay/player.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DisplayTest : public ::testing::Test {
  protected:
    void TearDown() override {
        unsetenv("QUENVARIX_SCALE");
        Display.DesktopW = savedW;
        Display.DesktopH = savedH;
        OpenTestScreen(false);
    }

    // A picture whose every pixel tells its place.
    void PaintPicture() {
        SDL_LockSurface(Screen);
        for (int y = 0; y < Screen->h; y++) {
            auto* row =
                reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
            for (int x = 0; x < Screen->w; x++) {
                row[x] = static_cast<Uint16>((x * 7 + y * 311) | 1);
            }
        }
        SDL_UnlockSurface(Screen);
    }

    // Every display pixel holds the picture pixel it enlarges, and the border is black.
    void ExpectPresented(int factor, int ox, int oy) {
        SDL_Surface* d = Display.Surface;
        ASSERT_EQ(d->format->BytesPerPixel, 2);
        for (int y = 0; y < d->h; y++) {
            const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(d->pixels) +
                                                              y * d->pitch);
            for (int x = 0; x < d->w; x++) {
                const int px = (x - ox) / factor, py = (y - oy) / factor;
                const bool inside = x >= ox && y >= oy && px < Screen->w && py < Screen->h;
                const Uint16 expected =
                    inside ? static_cast<const Uint16*>(Screen->pixels)[py * Screen->pitch / 2 + px]
                           : 0;
                ASSERT_EQ(row[x], expected) << "display pixel " << x << ", " << y;
            }
        }
    }

    int savedW = Display.DesktopW, savedH = Display.DesktopH;
};

TEST_F(DisplayTest, WindowAtTheAskedFactorMapsThePointerBack) {
    setenv("QUENVARIX_SCALE", "3", 1);
    ASSERT_TRUE(OpenTestScreen(false));
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(Display.Surface->w, 960);
    EXPECT_EQ(Display.Surface->h, 720);
    EXPECT_EQ(Display.BorderClears, 0) << "a window has no border to clear";
    PaintPicture();
    ASSERT_EQ(PlatformFlip(), 0);
    ExpectPresented(3, 0, 0);
    int x = 959, y = 719;
    DisplayToPicture(&x, &y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 239);
    x = 112, y = 100;
    PictureToDisplay(&x, &y);
    EXPECT_EQ(x, 336);
    EXPECT_EQ(y, 300);
}

TEST_F(DisplayTest, FullScreenCentresTheLargestFactorAndWBringsTheWindowBack) {
    Display.DesktopW = 1920;
    Display.DesktopH = 1080;
    ASSERT_TRUE(OpenScreen(0, 1));
    EXPECT_EQ(Display.Surface->w, 1920);
    EXPECT_EQ(Display.Surface->h, 1080);
    EXPECT_TRUE(Display.Surface->flags & SDL_FULLSCREEN);
    EXPECT_EQ(Display.Placement.Factor, 4);
    EXPECT_EQ(Display.Placement.X, 320);
    EXPECT_EQ(Display.Placement.Y, 60);
    EXPECT_EQ(Display.BorderClears, 2);
    SDL_FillRect(Display.Surface, nullptr, 0xFFFF);
    PaintPicture();
    ASSERT_EQ(PlatformFlip(), 0);
    ExpectPresented(4, 320, 60);
    // The border maps to the picture's nearest edge.
    for (auto [dx, dy, px, py] :
         {std::tuple{0, 0, 0, 0}, {1919, 1079, 319, 239}, {330, 1070, 2, 239}, {1700, 5, 319, 0}}) {
        int x = dx, y = dy;
        DisplayToPicture(&x, &y);
        EXPECT_EQ(x, px) << dx << ", " << dy;
        EXPECT_EQ(y, py) << dx << ", " << dy;
    }

    // W: the window at the desktop's factor, the picture as it was.
    ASSERT_EQ(ShowFullScreen(0), 0);
    EXPECT_FALSE(Display.FullScreen);
    EXPECT_EQ(Display.Surface->w, 1280);
    EXPECT_EQ(Display.Surface->h, 960);
    EXPECT_FALSE(Display.Surface->flags & SDL_FULLSCREEN);
    ASSERT_EQ(PlatformFlip(), 0);
    ExpectPresented(4, 0, 0);
    ASSERT_EQ(ShowFullScreen(1), 0);
    EXPECT_TRUE(Display.FullScreen);
    EXPECT_EQ(Display.Placement.X, 320);
}

TEST_F(DisplayTest, HiResPictureOnTheSameDesktop) {
    Display.DesktopW = 1920;
    Display.DesktopH = 1080;
    ASSERT_TRUE(OpenScreen(1, 0));
    EXPECT_EQ(Display.Surface->w, 1280);
    EXPECT_EQ(Display.Surface->h, 960);
    ASSERT_TRUE(OpenScreen(1, 1));
    EXPECT_EQ(Display.Placement.Factor, 2);
    EXPECT_EQ(Display.Placement.X, 320);
    EXPECT_EQ(Display.Placement.Y, 60);
}

// The factor changes the window and nothing else: the same recording gives the same
// states, screens and sounds at 4 as at 1.
TEST_F(DisplayTest, TheFactorLeavesAReplayAsItWas) {
    const Recording recording = RecordingFromScript(ReadRecordingScript("known_game.txt"));
    ReplayOptions options;
    options.ScreenChecksums = true;
    ReplayResult one, four;
    ASSERT_TRUE(RunReplay(recording, options, &one)) << one.Failure;
    setenv("QUENVARIX_SCALE", "4", 1);
    ASSERT_TRUE(RunReplay(recording, options, &four)) << four.Failure;
    EXPECT_EQ(Display.Surface->w, 1280);
    EXPECT_EQ(four.States, one.States);
    EXPECT_EQ(four.Screens, one.Screens);
    EXPECT_EQ(four.SoundChecksum, one.SoundChecksum);
    EXPECT_EQ(four.FinalScreen, one.FinalScreen);
}

} // namespace
