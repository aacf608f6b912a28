// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The factor of the window and of full screen for the desktops met in practice, the
// pointer's way between display and picture pixels, and the values QUENVARIX_SCALE takes.
#include "platform/display_fit.h"

#include <gtest/gtest.h>

namespace {

struct DesktopCase {
    int W, H;
    int Window320, Window640; // the window's factor for each picture
    int Full320, Full640;     // and full screen's
};

TEST(DisplayFit, FactorsForTheDesktopsMetInPractice) {
    const DesktopCase cases[] = {
        {800, 600, 2, 1, 2, 1},           {1024, 768, 2, 1, 3, 1},  {1366, 768, 2, 1, 3, 1},
        {1920, 1080, 4, 2, 4, 2},         {2560, 1440, 5, 2, 6, 3}, {3840, 2160, 8, 4, 9, 4},
        {640, 480, 1, 1, 2, 1},           {320, 240, 1, 1, 1, 1},   {0, 0, 1, 1, 1, 1},
        {100000, 100000, 16, 16, 16, 16},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        EXPECT_EQ(WindowFactor(c.W, c.H, 320, 240), c.Window320);
        EXPECT_EQ(WindowFactor(c.W, c.H, 640, 480), c.Window640);
        EXPECT_EQ(FullScreenFactor(c.W, c.H, 320, 240), c.Full320);
        EXPECT_EQ(FullScreenFactor(c.W, c.H, 640, 480), c.Full640);
    }
}

// 1920 x 1080 full screen at 4: the picture lies from (320, 60) to (1599, 1019).
TEST(DisplayFit, PointerMapsToPicturePixelsAndBorderToTheEdge) {
    const struct {
        int At, Offset, Factor, Size, Picture;
    } cases[] = {
        {0, 0, 1, 320, 0},     {319, 0, 1, 320, 319},    {320, 0, 1, 320, 319},
        {3, 0, 4, 320, 0},     {4, 0, 4, 320, 1},        {1279, 0, 4, 320, 319},
        {0, 320, 4, 320, 0},   {319, 320, 4, 320, 0},    {323, 320, 4, 320, 0},
        {324, 320, 4, 320, 1}, {1599, 320, 4, 320, 319}, {1919, 320, 4, 320, 319},
        {59, 60, 4, 240, 0},   {1019, 60, 4, 240, 239},  {1020, 60, 4, 240, 239},
        {-7, 0, 2, 320, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFromDisplay(c.At, c.Offset, c.Factor, c.Size), c.Picture)
            << "display " << c.At << " offset " << c.Offset << " factor " << c.Factor;
    }
    // A warp lands in the block that maps back to the same picture pixel.
    for (int factor : {1, 2, 4}) {
        for (int p = 0; p < 320; p++) {
            const int at = DisplayFromPicture(p, 320, factor);
            EXPECT_EQ(PictureFromDisplay(at, 320, factor, 320), p);
            EXPECT_EQ(PictureFromDisplay(at + factor - 1, 320, factor, 320), p);
        }
    }
}

TEST(DisplayFit, ScaleValues) {
    const struct {
        const char* Text;
        int Factor;
    } cases[] = {
        {nullptr, 0}, {"", 0},
        {"1", 1},     {"4", 4},
        {"16", 16},   {"17", 0},
        {"0", 0},     {"-2", 0},
        {"+3", 0},    {" 3", 0},
        {"3x", 0},    {"2.5", 0},
        {"04", 0},    {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseScale(c.Text), c.Factor) << (c.Text ? c.Text : "(none)");
    }
}

} // namespace
