// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The brick field: each code's picture, the countdown of transient codes over successive
// drawings, and the two kinds of drop shadow, read back from a real screen surface.
#include "game/bricks.h"
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/screen.h"
#include "gfx/sprite_sheet.h"
#include "levels/brick_codes.h"
#include "levels/level_data.h"
#include "render/brick_field.h"
#include "store/settings.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Picture = std::pair<int, int>; // logical sheet position of a 16 x 8 picture

// Frame 0 is at (56, 64) and frame 3 at (56, 88); the rows from 96 on belong to code 9.
Picture Countdown(int frame) {
    return {56, 64 + 8 * frame};
}
const Picture Code2 = {24, 72};
const Picture Code20 = {40, 72};
const Picture Settled = {40, 80}; // codes 40, 50 and 60

// Every brick picture of the sheet, each with its own marker index.
std::map<Picture, Uint8> MarkAllBrickPictures() {
    std::vector<Picture> pictures;
    for (int k = 1; k <= 8; k++) {
        // Codes 1 to 8 lie in one column, so code c is at y = 56 + 8 * c: code 1 at 64, code 8 at
        // 120.
        pictures.push_back({24, 56 + 8 * k});
    }
    for (int k = 0; k < 8; k++) {
        pictures.push_back({56, 64 + 8 * k}); // countdown frames, then code 9's frames
        pictures.push_back({96, 64 + 8 * k}); // codes 30 and 31, four frames each
    }
    pictures.push_back({40, 64});
    pictures.push_back(Code20);
    pictures.push_back(Settled);
    std::map<Picture, Uint8> marker;
    for (size_t i = 0; i < pictures.size(); i++) {
        // The 27 pictures get 8, 16 and so on up to 216, which still fits a Uint8. Adding more
        // than four pictures would wrap the index and make markers collide.
        Uint8 index = static_cast<Uint8>(8 + 8 * i); // 8 apart: distinct on a 16-bit screen
        auto [sx, sy] = pictures[i];
        // Only the top-left and bottom-right pixels are marked, because BrickShows reads just
        // those two corners.
        for (auto [px, py] : {Picture{sx, sy}, Picture{sx + 15, sy + 7}}) {
            for (int d = 0; d < 4; d++) {
                // d runs over the 2 x 2 block that one logical pixel covers in the fine art; the
                // line after this loop marks the same pixel in the coarse art, so one sheet serves
                // both resolutions.
                SetSheetPixel(2 * px + d % 2, 2 * py + d / 2, index);
            }
            SetSheetPixel(px, py + 480, index);
        }
        marker[pictures[i]] = index;
    }
    return marker;
}

// The logical pixel (x, y) shows the index.
bool LogicalPixelIs(int x, int y, Uint8 index) {
    if (IsHiRes()) {
        // Opposite corners of the 2 x 2 block are read, so a picture drawn at single size or
        // shifted by one screen pixel fails.
        return ScreenRGB(2 * x, 2 * y) == PaletteRGB(index) &&
               ScreenRGB(2 * x + 1, 2 * y + 1) == PaletteRGB(index);
    }
    return ScreenRGB(x, y) == PaletteRGB(index);
}

// The brick of the cell at (row, column) shows the picture, at both corners.
bool BrickShows(int row, int column, Uint8 index) {
    // With both offsets 0, the cell at row 2, column 4 covers x 80 to 95 and y 32 to 39.
    int x = 16 + 16 * column + FieldOffsetX, y = 16 + 8 * row + FieldOffsetY;
    return LogicalPixelIs(x, y, index) && LogicalPixelIs(x + 15, y + 7, index);
}

int32_t& Cell(int row, int column) {
    return BrickGrid[row * GridColumns + column];
}

// Puts back what a test changes.
struct StateGuard {
    // Only the settings are saved and restored; the destructor sets the other globals to fixed
    // values, whatever they held before the test.
    SettingsRecord Settings = GameSettings;
    ~StateGuard() {
        GameSettings = Settings;
        std::memset(BrickGrid, 0, sizeof BrickGrid);
        LevelIndex = 0;
        FrameCounter = 0;
        FieldOffsetX = FieldOffsetY = 0;
        ScrollX = ScrollY = 0;
        ScrollStepX = ScrollStepY = 1;
    }
};

class BrickFieldTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so nothing is drawn without a
        // screen.
        ASSERT_NE(OpenTestScreen(GetParam()), nullptr);
        MakeBlankSheet();
        std::memset(BrickGrid, 0, sizeof BrickGrid);
    }
    // As a member of the fixture, the guard is built before SetUp and destroyed after the test
    // even when an assertion ends it early.
    StateGuard guard;
};

INSTANTIATE_TEST_SUITE_P(BrickField, BrickFieldTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "HiRes" : "LowRes"; });

struct CodeCase {
    int32_t Code;
    int32_t Frame; // FrameCounter
    Picture Shown;
    int32_t After;
};

TEST_P(BrickFieldTest, EachCodeShowsItsPictureAndSettles) {
    // Code 9 changes picture every 3 frames and codes 30 and 31 every 4, each with a cycle of
    // four: code 9 at frame 11 shows 11 / 3 = 3, y 96 + 24 = 120, and at frame 12 starts over. A
    // countdown code shows the frame given by its last digit divided by 3, so 47 shows frame 2.
    // Codes 11 and 41 already show code 2's picture.
    const CodeCase cases[] = {
        {1, 0, {24, 64}, 1},       {5, 0, {24, 96}, 5},       {8, 7, {24, 120}, 8},
        {9, 0, {56, 96}, 9},       {9, 2, {56, 96}, 9},       {9, 3, {56, 104}, 9},
        {9, 11, {56, 120}, 9},     {9, 12, {56, 96}, 9},      {10, 0, {40, 64}, 10},
        {11, 0, Code2, 2},         {41, 5, Code2, 2},         {20, 0, Code20, 20},
        {30, 0, {96, 64}, 30},     {30, 4, {96, 72}, 30},     {30, 15, {96, 88}, 30},
        {30, 16, {96, 64}, 30},    {31, 5, {96, 104}, 31},    {31, 13, {96, 120}, 31},
        {40, 0, Settled, 40},      {50, 0, Settled, 50},      {60, 0, Settled, 60},
        {12, 0, Countdown(0), 11}, {35, 0, Countdown(1), 34}, {47, 0, Countdown(2), 46},
        {99, 0, Countdown(3), 98}, {70, 0, Countdown(0), 69}, {61, 0, Countdown(0), 60},
    };
    std::map<Picture, Uint8> marker = MarkAllBrickPictures();
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " at frame " << c.Frame);
        // Clearing the screen keeps the previous case's picture from satisfying this one.
        FillScreen(0);
        FrameCounter = c.Frame;
        Cell(2, 4) = c.Code;
        DrawBrickField();
        // The order matters: the drawing must see the code as set, and the advance then changes it
        // by one step, so 12 is drawn as 12 and left as 11.
        AdvanceBrickCountdowns();
        EXPECT_TRUE(BrickShows(2, 4, marker[c.Shown]));
        EXPECT_EQ(Cell(2, 4), c.After);
        EXPECT_EQ(FrameCounter, c.Frame);
    }
}

struct CountdownCase {
    int32_t Start;
    // Both vectors need the same length, since the loop takes its count from this one and indexes
    // the other with it.
    std::vector<Picture> Shown; // one per drawing
    std::vector<int32_t> After; // the code after each drawing
};

TEST_P(BrickFieldTest, TransientCodesCountDownOncePerDrawing) {
    const Picture c0 = Countdown(0), c1 = Countdown(1), c2 = Countdown(2), c3 = Countdown(3);
    const Picture oneWay = {96, 96}; // code 31 at frame counter 0
    // In the first case, drawing 1 shows frame 3 and leaves 18, codes 18 to 16 show frame 2, 15 to
    // 13 frame 1 and 12 frame 0. Drawing 9 finds 11, shows code 2's picture and stores 2, which
    // then stays.
    const CountdownCase cases[] = {
        {ToughBrickHit,
         {c3, c2, c2, c2, c1, c1, c1, c0, Code2, Code2},
         {18, 17, 16, 15, 14, 13, 12, 11, 2, 2}},
        {SolidBrickHit,
         {c3, c2, c2, c2, c1, c1, c1, c0, c0, Code20, Code20},
         {28, 27, 26, 25, 24, 23, 22, 21, 20, 20, 20}},
        {ArmouredBrickHit,
         {c3, c2, c2, c2, c1, c1, c1, c0, c0, Settled, Settled},
         {68, 67, 66, 65, 64, 63, 62, 61, 60, 60, 60}},
        {ArmouredTwoLeftHit,
         {c3, c2, c2, c2, c1, c1, c1, c0, c0, Settled},
         {58, 57, 56, 55, 54, 53, 52, 51, 50, 50}},
        {ArmouredOneLeftHit,
         {c3, c2, c2, c2, c1, c1, c1, c0, Code2, Code2},
         {48, 47, 46, 45, 44, 43, 42, 41, 2, 2}},
        {39, {c3, c2, c2, c2, c1, c1, c1, c0, oneWay}, {38, 37, 36, 35, 34, 33, 32, 31, 31}},
    };
    std::map<Picture, Uint8> marker = MarkAllBrickPictures();
    // The counter stays at 0 throughout, so the changes of picture come from the code in the cell
    // alone.
    FrameCounter = 0;
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.Start);
        Cell(18, 12) = c.Start;
        // The cell is not set again inside this loop; each drawing continues from the code the one
        // before left.
        for (size_t i = 0; i < c.Shown.size(); i++) {
            FillScreen(0);
            DrawBrickField();
            AdvanceBrickCountdowns();
            EXPECT_TRUE(BrickShows(18, 12, marker[c.Shown[i]])) << "drawing " << i + 1;
            EXPECT_EQ(Cell(18, 12), c.After[i]) << "after drawing " << i + 1;
        }
    }
}

struct ShadowCase {
    int32_t Code;
    int Row, Column, Level, ScrollX, ScrollY, OffsetX, OffsetY;
};

// One-way bricks (30, 31) cast a fixed picture; every other brick, transient ones too,
// casts a piece of the shaded background chosen by its row and column alone, 8 right and
// 4 down of the brick, which is drawn over it.
TEST_P(BrickFieldTest, ShadowIsAFixedPictureOnlyForOneWayBricks) {
    const ShadowCase cases[] = {
        {30, 0, 0, 0, 0, 0, 0, 0},    {31, 5, 7, 1, 40, 80, 0, 0},  {31, 3, 2, 0, 0, 0, 6, -3},
        {1, 0, 0, 0, 0, 0, 0, 0},     {8, 18, 12, 3, 99, 99, 0, 0}, {9, 4, 5, 2, 17, 93, 0, 0},
        {19, 10, 9, 4, 60, 2, 0, 0},  {29, 1, 11, 5, 83, 50, 0, 0}, {69, 7, 3, 6, 1, 97, 0, 0},
        {41, 12, 6, 7, 55, 55, 0, 0}, {40, 2, 2, 0, 30, 20, 5, -7}, {10, 9, 0, 1, 91, 3, -9, 11},
    };
    // The returned map turns a screen colour back into its palette index, which lets the checks
    // below compare tile coordinates as numbers.
    std::map<Uint32, int> indexOf = UseDistinctPalette();
    const Uint8 fixedShadow[2] = {210, 220}, brickCorner = 230;
    for (int k = 0; k < 2; k++) {
        // Code 30's shadow picture starts at (72, 88) and code 31's directly below it at (72, 96).
        for (auto [px, py] : {Picture{72, 88 + 8 * k}, Picture{87, 95 + 8 * k}}) {
            for (int d = 0; d < 4; d++) {
                SetSheetPixel(2 * px + d % 2, 2 * py + d / 2, fixedShadow[k]);
            }
            SetSheetPixel(px, py + 480, fixedShadow[k]);
        }
    }
    // Code 1's picture has one opaque pixel, its bottom-right, which lies over its shadow.
    for (int d = 0; d < 4; d++) {
        // Code 1's picture starts at (24, 64), so its last logical pixel is (24 + 15, 64 + 7) =
        // (39, 71).
        SetSheetPixel(2 * 39 + d % 2, 2 * 71 + d / 2, brickCorner);
    }
    SetSheetPixel(39, 71 + 480, brickCorner);
    GameSettings.Scrolling = 0;
    bool hiRes = GetParam();
    int s = hiRes ? 2 : 1;
    for (const ShadowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << " at row " << c.Row << " column "
                                        << c.Column << " offset " << c.OffsetX << "," << c.OffsetY);
        LevelIndex = c.Level;
        ScrollX = c.ScrollX;
        ScrollY = c.ScrollY;
        FieldOffsetX = c.OffsetX;
        FieldOffsetY = c.OffsetY;
        // Screen corners of the shadow, and the tile pixel its top-left corner shows.
        int x = 16 * c.Column + c.OffsetX, y = 8 * c.Row + c.OffsetY;
        // 24 is the field's margin of 16 plus the shadow's 8 to the right, and 20 is 16 plus 4
        // down. Row 5, column 7 without offset gives (136, 60) at low resolution and (272, 120) at
        // high.
        int left = s * (x + 24), top = s * (y + 20);
        int right = left + 16 * s - 1, bottom = top + 8 * s - 1;
        // The scroll is added in screen pixels and not scaled, while the cell position and the
        // shadow's shift are. For column 12 and scroll 99 the sum is 192 + 99 + 8 = 299 at low
        // resolution and 384 + 99 + 16 = 499 at high. The field offset is absent: a drifting field
        // moves the shadow on the screen but not the piece of tile it shows.
        int tileX = (16 * s * c.Column + ScrollX + 8 * s) % TileSize;
        int tileY = (8 * s * c.Row + ScrollY + 4 * s) % TileSize;
        // One palette index can encode only one coordinate, so the tiles are filled and drawn
        // twice, first by x and then by y.
        for (bool byX : {true, false}) {
            FillBackgroundTiles(c.Level % 4, byX);
            FillScreen(0);
            // The previous case's brick has to go, or it and its shadow would be drawn as well.
            std::memset(BrickGrid, 0, sizeof BrickGrid);
            Cell(c.Row, c.Column) = c.Code;
            DrawBrickField();
            auto shown = [&](int px, int py) {
                Uint32 rgb = ScreenRGB(px, py);
                // A colour outside the palette gives -1, which no expected index equals; the count
                // test also keeps operator[] from inserting it as index 0.
                return indexOf.count(rgb) ? indexOf[rgb] : -1;
            };
            if (c.Code == 30 || c.Code == 31) {
                EXPECT_EQ(shown(left, top), fixedShadow[c.Code - 30]);
                EXPECT_EQ(shown(right, bottom), fixedShadow[c.Code - 30]);
                continue;
            }
            int t0 = byX ? tileX : tileY, span = byX ? 16 * s - 1 : 8 * s - 1;
            EXPECT_EQ(shown(left, top), t0) << (byX ? "tile x" : "tile y");
            // The far corner is 15 or 31 tile pixels on in x, and 7 or 15 in y. The modulo covers
            // a shadow that crosses the tile's edge and continues from its start.
            EXPECT_EQ(shown(right, bottom), (t0 + span) % TileSize) << (byX ? "tile x" : "tile y");
            if (c.Code == 1) {
                // For row 0, column 0 at low resolution this is pixel (31, 23), inside the
                // shadow's area of x 24 to 39 and y 20 to 27, so it shows the marker only if the
                // brick is drawn after the shadow.
                EXPECT_EQ(shown(s * (x + 32) - 1, s * (y + 24) - 1), brickCorner);
            }
        }
    }
}

} // namespace
