// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Text, numbers and buttons, checked on the pixels they put on a real screen surface:
// marker pixels painted into a blank sheet at the source cells show where each cell lands.
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Uint32 Black = 0x000000; // no palette entry of the blank sheet is black

// Marker indices: spaced 8 apart so they stay distinct in a 16-bit screen pixel.
Uint8 Marker(int k) {
    return static_cast<Uint8>(8 + 8 * k);
}

// Marks the logical sheet pixel (sx, sy) in both copies of the art.
void MarkLogical(int sx, int sy, Uint8 index) {
    for (int dy = 0; dy < 2; dy++) {
        for (int dx = 0; dx < 2; dx++) {
            SetSheetPixel(2 * sx + dx, 2 * sy + dy, index);
        }
    }
    SetSheetPixel(sx, sy + 480, index);
}

// Marks the top-left and bottom-right logical pixels of a w x h logical picture.
void MarkLogicalPicture(int sx, int sy, int w, int h, Uint8 index) {
    MarkLogical(sx, sy, index);
    MarkLogical(sx + w - 1, sy + h - 1, index);
}

// The logical pixel (x, y) on screen shows the index (both screen pixels of its diagonal
// at 640 x 480).
::testing::AssertionResult LogicalPixelIs(bool hiRes, int x, int y, Uint8 index) {
    std::vector<std::pair<int, int>> points;
    if (hiRes) {
        points = {{2 * x, 2 * y}, {2 * x + 1, 2 * y + 1}};
    } else {
        points = {{x, y}};
    }
    for (auto [px, py] : points) {
        if (ScreenRGB(px, py) != PaletteRGB(index)) {
            return ::testing::AssertionFailure()
                   << "screen (" << px << ", " << py << ") is " << std::hex << ScreenRGB(px, py)
                   << ", expected index " << std::dec << int(index);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LogicalPictureAt(bool hiRes, int x, int y, int w, int h, Uint8 index) {
    auto first = LogicalPixelIs(hiRes, x, y, index);
    if (!first) {
        return first;
    }
    return LogicalPixelIs(hiRes, x + w - 1, y + h - 1, index);
}

// Marks the top-left and bottom-right of a glyph's picture in a grid (sheet pixels).
void MarkGlyph(const GlyphGrid& grid, char c, Uint8 index) {
    int g = c - GlyphFirstCode;
    int sx = grid.OriginX + grid.CellW * (g % GlyphsPerRow);
    int sy = grid.OriginY + grid.CellH * (g / GlyphsPerRow);
    SetSheetPixel(sx, sy, index);
    SetSheetPixel(sx + grid.Size - 1, sy + grid.Size - 1, index);
}

::testing::AssertionResult GlyphAt(int x, int y, int size, Uint8 index) {
    for (auto [px, py] : {std::pair{x, y}, std::pair{x + size - 1, y + size - 1}}) {
        if (ScreenRGB(px, py) != PaletteRGB(index)) {
            return ::testing::AssertionFailure()
                   << "screen (" << px << ", " << py << ") is " << std::hex << ScreenRGB(px, py);
        }
    }
    return ::testing::AssertionSuccess();
}

class TextTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        hiRes = GetParam();
        ASSERT_NE(OpenTestScreen(hiRes), nullptr);
        MakeBlankSheet();
        FillScreen(Black);
    }
    bool hiRes = false;
};

INSTANTIATE_TEST_SUITE_P(Text, TextTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "HiRes" : "LowRes"; });

struct NumberCase {
    int32_t Value;
    int Digits;
    bool Large;
    int X, Y;
    const char* Shown;
};

TEST_P(TextTest, NumbersShowTheirLowestDigitsWithLeadingZeros) {
    const NumberCase cases[] = {
        {42, 5, false, 256, 120, "00042"},
        {123456, 5, false, 256, 120, "23456"},
        {907, 3, true, 100, 50, "907"},
        {1234567890, 10, true, 10, 200, "1234567890"},
        {2147483647, 12, false, 0, 0, "002147483647"},
    };
    // Every digit picture gets its own marker: small digits 0-9, large digits 10-19.
    for (int d = 0; d < 10; d++) {
        MarkLogicalPicture(24 + 8 * d, 48, 8, 16, Marker(d));
        MarkLogicalPicture(112 + 10 * d, 108, 10, 20, Marker(10 + d));
    }
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.Value);
        FillScreen(Black);
        DrawNumber(c.Value, c.X, c.Y, c.Digits, c.Large);
        int advance = c.Large ? 9 : 8;
        for (int k = 0; k < c.Digits; k++) {
            int d = c.Shown[k] - '0';
            int x = c.X + advance * k;
            if (c.Large) {
                EXPECT_TRUE(LogicalPictureAt(hiRes, x, c.Y, 10, 20, Marker(10 + d)))
                    << "cell " << k;
            } else {
                EXPECT_TRUE(LogicalPictureAt(hiRes, x, c.Y, 8, 16, Marker(d))) << "cell " << k;
            }
        }
    }
}

struct TextCase {
    bool Small;
    int HiX0, HiX1, LowX0, LowX1; // screen x of the two glyphs
};

TEST_P(TextTest, TextGlyphsLandOnTheirScreenCells) {
    const TextCase cases[] = {
        {false, 200, 216, 100, 108},
        {true, 200, 208, 100, 104},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Small ? "small" : "large");
        MakeBlankSheet();
        FillScreen(Black);
        const GlyphGrid& grid = c.Small ? (hiRes ? GlyphGridMedium : GlyphGridSmall)
                                        : (hiRes ? GlyphGridLarge : GlyphGridMedium);
        MarkGlyph(grid, 'O', Marker(1));
        MarkGlyph(grid, 'K', Marker(2));
        if (c.Small) {
            DrawSmallText("OK", 100, 50);
        } else {
            DrawText("OK", 100, 50);
        }
        int y = hiRes ? 100 : 50;
        EXPECT_TRUE(GlyphAt(hiRes ? c.HiX0 : c.LowX0, y, grid.Size, Marker(1)));
        EXPECT_TRUE(GlyphAt(hiRes ? c.HiX1 : c.LowX1, y, grid.Size, Marker(2)));
    }
}

TEST_P(TextTest, CharacterOutsideTheGlyphSetLeavesABlankCell) {
    // A sheet with no transparency: every drawn glyph paints a solid block.
    SDL_FillRect(SpriteSheet, nullptr, Marker(5));
    const GlyphGrid& grid = hiRes ? GlyphGridLarge : GlyphGridMedium;
    MarkGlyph(grid, 'B', Marker(7));
    const std::string bad[] = {"A\x7f"
                               "B",
                               "A\x01"
                               "B",
                               "A\xff"
                               "B",
                               "A]B"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(text[1])));
        FillScreen(Black);
        DrawText(text.c_str(), 40, 60);
        int advance = hiRes ? 16 : 8;
        int x = hiRes ? 80 : 40, y = hiRes ? 120 : 60;
        EXPECT_EQ(ScreenRGB(x, y), PaletteRGB(Marker(5)));
        // The strip only the middle cell would cover stays as it was.
        for (int px = x + grid.Size; px < x + 2 * advance; px++) {
            EXPECT_EQ(ScreenRGB(px, y + 1), Black) << "x " << px;
        }
        EXPECT_TRUE(GlyphAt(x + 2 * advance, y, grid.Size, Marker(7)));
    }
}

TEST_P(TextTest, ButtonShrinksByItsInsetWhileTheLabelStays) {
    struct ButtonCase {
        int X, W, Inset;
        const char* Label;
        int LeftCap, RightCap, LabelX;
        std::vector<std::pair<int, int>> Middle; // (x, width) of each middle piece
    };
    const ButtonCase cases[] = {
        {80, 80, 10, "OPTIONS", 90, 134, 92, {{106, 28}}},
        {80, 80, 0, "OPTIONS", 80, 144, 92, {{96, 48}, {144, 0}}},
        {70, 180, 0, "MUSIC", 70, 234, 140, {{86, 48}, {134, 48}, {182, 48}, {230, 4}}},
        {128, 64, 16, "OK", 144, 160, 152, {}},
        {40, 90, 0, "QUIT", 40, 114, 69, {{56, 48}, {104, 10}}},
    };
    const int y = 100;
    for (bool highlighted : {false, true}) {
        int row = highlighted ? 68 : 48;
        for (const ButtonCase& c : cases) {
            SCOPED_TRACE(std::string(c.Label) + " inset " + std::to_string(c.Inset));
            MakeBlankSheet();
            FillScreen(Black);
            MarkLogicalPicture(132, row, 16, 20, Marker(1));
            MarkLogicalPicture(196, row, 16, 20, Marker(2));
            // The middle piece: its first column, and the last column of each piece drawn.
            MarkLogical(148, row, Marker(3));
            for (auto [x, w] : c.Middle) {
                if (w > 1) {
                    MarkLogical(148 + w - 1, row, Marker(4 + w % 20));
                }
            }
            MarkGlyph(hiRes ? GlyphGridLarge : GlyphGridMedium, c.Label[0], Marker(25));
            DrawButton(c.X, y, c.W, c.Label, static_cast<int>(std::string(c.Label).size()),
                       highlighted, c.Inset);
            EXPECT_TRUE(LogicalPictureAt(hiRes, c.LeftCap, y, 16, 20, Marker(1)));
            EXPECT_TRUE(LogicalPictureAt(hiRes, c.RightCap, y, 16, 20, Marker(2)));
            for (auto [x, w] : c.Middle) {
                if (w == 0) {
                    continue;
                }
                if (x != c.RightCap) {
                    EXPECT_TRUE(LogicalPixelIs(hiRes, x, y, Marker(3))) << "piece at " << x;
                }
                if (w > 1 && x + w - 1 < c.RightCap) {
                    EXPECT_TRUE(LogicalPixelIs(hiRes, x + w - 1, y, Marker(4 + w % 20)))
                        << "piece at " << x;
                }
            }
            // Nothing reaches past the right cap.
            int past = hiRes ? 2 * (c.RightCap + 16) : c.RightCap + 16;
            EXPECT_EQ(ScreenRGB(past, hiRes ? 2 * y : y), Black);
            int labelY = hiRes ? 2 * (y + 4) : y + 3;
            int labelX = hiRes ? 2 * c.LabelX : c.LabelX;
            EXPECT_TRUE(GlyphAt(labelX, labelY, hiRes ? 28 : 14, Marker(25)));
        }
    }
}

TEST_P(TextTest, LabelNumberPlacesSignAndDigitCells) {
    struct LabelCase {
        const char* Label;
        int32_t Value;
        int Digits, X, Y;
        int SignX;
        bool Minus;
        const char* Shown;
    };
    const LabelCase cases[] = {
        {"FPS:", 111, 3, 248, 230, 264, false, "111"},
        {"FPS:", 7, 3, 248, 230, 264, false, "007"},
        {"DX:", -57, 4, 10, 20, 22, true, "0057"},
        {"", 1234, 3, 0, 0, 0, false, "234"},
    };
    const GlyphGrid& grid = hiRes ? GlyphGridMedium : GlyphGridSmall;
    for (bool clearPatchMarked : {false, true}) {
        for (const LabelCase& c : cases) {
            SCOPED_TRACE(std::string(c.Label) + std::to_string(c.Value));
            MakeBlankSheet();
            FillScreen(Black);
            // The digits' pictures: at 640 x 480 read from one row below their cells' tops.
            for (int d = 0; d < 10; d++) {
                SetSheetPixel(hiRes ? 336 + 16 * d : 328 + 8 * d, hiRes ? 607 : 657, Marker(d));
            }
            MarkGlyph(grid, '-', Marker(12));
            MarkGlyph(grid, c.Label[0] ? c.Label[0] : ' ', Marker(13));
            SetSheetPixel(260, 600, Marker(14)); // the sign cell's patch
            if (clearPatchMarked) {
                MarkLogical(256, 120, Marker(15)); // the panel patch that clears a cell
            }
            DrawLabelNumber(c.Label, c.Value, c.X, c.Y, c.Digits);
            int s = hiRes ? 2 : 1;
            if (c.Label[0]) {
                EXPECT_TRUE(GlyphAt(s * c.X, s * c.Y, grid.Size, Marker(13)));
            }
            Uint8 sign = c.Minus ? Marker(12) : clearPatchMarked ? Marker(15) : Marker(14);
            EXPECT_EQ(ScreenRGB(s * c.SignX, s * c.Y), PaletteRGB(sign)) << "sign cell";
            for (int k = 0; k < c.Digits; k++) {
                int x = c.SignX + 4 + 4 * k;
                EXPECT_EQ(ScreenRGB(s * x, s * c.Y), PaletteRGB(Marker(c.Shown[k] - '0')))
                    << "digit cell at " << x;
            }
        }
    }
}

} // namespace
