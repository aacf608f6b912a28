// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The sheet's screen-format copy must draw exactly what the 8-bit sheet draws, and must
// never be drawn once it no longer shows the sheet.
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_copies.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "harness/script.h"
#include "levels/level_data.h"
#include "shell/front_end.h"
#include "shell/play_loop.h"
#include "shell/reset_all.h"
#include "store/settings.h"
#include "tests/support/busy_frame.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<Uint16>;

Pixels ScreenPixels() {
    Pixels out;
    SDL_LockSurface(Screen);
    for (int y = 0; y < Screen->h; y++) {
        const Uint16* row = reinterpret_cast<const Uint16*>(
            static_cast<const Uint8*>(Screen->pixels) + y * Screen->pitch);
        out.insert(out.end(), row, row + Screen->w);
    }
    SDL_UnlockSurface(Screen);
    return out;
}

// A screen of varied pixels, so that a transparent pixel drawn by mistake shows.
void PaintScreenPattern() {
    SDL_LockSurface(Screen);
    for (int y = 0; y < Screen->h; y++) {
        Uint16* row =
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
        for (int x = 0; x < Screen->w; x++) {
            row[x] = static_cast<Uint16>(x * 37 + y * 101);
        }
    }
    SDL_UnlockSurface(Screen);
}

// The first pair of differing pixels, as text, or "" when the screens are alike.
std::string FirstDifference(const Pixels& a, const Pixels& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    for (std::size_t i = 0; i < a.size(); i++) {
        if (a[i] != b[i]) {
            return "pixel (" + std::to_string(i % Screen->w) + ", " +
                   std::to_string(i / Screen->w) + "): " + std::to_string(a[i]) + " against " +
                   std::to_string(b[i]);
        }
    }
    return "";
}

void LoadGeneratedSheet() {
    if (SpriteSheet) {
        SDL_FreeSurface(SpriteSheet);
    }
    SpriteSheet = LoadSpriteSheet("quenvarix.dat");
    ASSERT_NE(SpriteSheet, nullptr) << SDL_GetError();
}

// Starts a pass from the same state each time, drawing through the copy or the sheet.
void StartPass(bool hiRes, bool throughCopy) {
    ResetAllState();
    ScriptReset();
    Script.RecordDelays = false;
    ASSERT_NE(OpenTestScreen(hiRes), nullptr);
    if (throughCopy) {
        BuildSheetCopies(SpriteSheet);
        ASSERT_TRUE(SheetCopiesMatch(SpriteSheet));
    } else {
        DropSheetCopies();
    }
    PaintScreenPattern();
}

// The busy frame in full play on a level's field.
void SetUpBusyPlay(int level) {
    FillBusyFrameObjects();
    ShowLevelField(level);
    // Bricks in the middle of their countdowns, and the two kinds with their own shadow.
    BrickGrid[0 * GridColumns + 0] = 19;
    BrickGrid[1 * GridColumns + 1] = 29;
    BrickGrid[2 * GridColumns + 2] = 69;
    BrickGrid[3 * GridColumns + 3] = 30;
    BrickGrid[4 * GridColumns + 4] = 31;
    BrickGrid[5 * GridColumns + 12] = 9;
}

struct PlayCase {
    int Level;
    int ScrollX, ScrollY; // where the scroll starts
    int Scrolling;
    int FieldX, FieldY; // the field offset of the last level
    int RetintAt;       // the frame before which the sheet takes another level's tint, or -1
};

constexpr PlayCase PlayCases[] = {
    {16, 0, 0, 1, 0, 0, -1},
    {16, 97, 98, 1, 0, 0, 2}, // across the tile's edge, a new tint half-way
    {5, 99, 99, 0, 0, 0, -1}, // still at the tile's last pixel
    {2, 50, 1, 1, 3, 5, 1},   // the field moved
    {3, 98, 30, 1, -2, 7, -1},
};

Pixels DrawPlay(const PlayCase& c, bool hiRes, bool throughCopy) {
    StartPass(hiRes, throughCopy);
    SetUpBusyPlay(c.Level);
    ScrollX = c.ScrollX;
    ScrollY = c.ScrollY;
    GameSettings.Scrolling = c.Scrolling;
    FieldOffsetX = c.FieldX;
    FieldOffsetY = c.FieldY;
    BlitScaled(SpriteSheet, 0, 0, 320, 240, 0, 0); // the frame art
    for (int frame = 0; frame < 4; frame++) {
        if (frame == c.RetintAt) {
            const LevelRecord& other = LevelTable[(c.Level + 7) % LevelCount];
            TintSheet(other.TintR, other.TintG, other.TintB);
        }
        if (frame == 3) {
            FullRedraw = 1; // the background twice and the level's tint again
        }
        DrawPlayFrame();
    }
    // The copy followed every tint: it was still in use at the end.
    EXPECT_EQ(SheetCopiesMatch(SpriteSheet), throughCopy);
    return ScreenPixels();
}

Pixels DrawTitleScreens(bool hiRes, bool throughCopy) {
    StartPass(hiRes, throughCopy);
    BlitScaled(SpriteSheet, 0, 0, 320, 240, 0, 0);
    EnterTitle();
    ScriptMouseAtFrame(0, 150, 150); // over a button: its highlighted picture
    Pixels screens;
    for (int idle : {0, 2 * ScreenPeriodFrames - 1, 3 * ScreenPeriodFrames - 1}) {
        FrontEnd.IdleFrames = idle; // the title, the high-score table, the credits
        for (int frame = 0; frame < 3; frame++) {
            RunFrontEndFrame();
        }
        Pixels shown = ScreenPixels();
        screens.insert(screens.end(), shown.begin(), shown.end());
    }
    EXPECT_EQ(SheetCopiesMatch(SpriteSheet), throughCopy);
    return screens;
}

class SheetCopies : public ::testing::Test {
  protected:
    void SetUp() override { LoadGeneratedSheet(); }
};

TEST_F(SheetCopies, PlayFramesMatchTheSheetPixelForPixel) {
    for (bool hiRes : {false, true}) {
        for (const PlayCase& c : PlayCases) {
            Pixels expected = DrawPlay(c, hiRes, false);
            Pixels drawn = DrawPlay(c, hiRes, true);
            EXPECT_EQ(FirstDifference(expected, drawn), "")
                << "level " << c.Level + 1 << (hiRes ? " at 640 x 480" : " at 320 x 240")
                << ", scroll " << c.ScrollX << "," << c.ScrollY;
        }
    }
}

TEST_F(SheetCopies, TitleScreensMatchTheSheetPixelForPixel) {
    for (bool hiRes : {false, true}) {
        Pixels expected = DrawTitleScreens(hiRes, false);
        Pixels drawn = DrawTitleScreens(hiRes, true);
        EXPECT_EQ(FirstDifference(expected, drawn), "") << (hiRes ? "640 x 480" : "320 x 240");
    }
}

// Rectangles anywhere: partly or wholly off the sheet or the screen, at negative and
// wrapping coordinates, over transparent and opaque art.
void BlitAssortedRectangles() {
    struct Rect {
        int X, Y, W, H, Sx, Sy;
    };
    std::vector<Rect> rects = {
        {0, 0, 640, 480, 0, 0},         {-5, -7, 40, 30, 100, 100},     {630, 470, 40, 30, 0, 0},
        {10, 10, 40, 30, -8, -3},       {10, 10, 40, 30, 1420, 710},    {10, 10, 50, 50, 1500, 10},
        {65536 + 30, 40, 20, 20, 5, 6}, {30000, 10, 20, 20, -32000, 5}, {20, 20, 0, 5, 10, 10},
        {100, 100, 300, 200, 640, 0},   {3, 9, 65535, 3, 700, 300},     {-40000, 5, 50, 50, 40, 40},
    };
    Uint32 seed = 12345;
    for (int i = 0; i < 300; i++) {
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 8) % static_cast<Uint32>(range));
        };
        rects.push_back(
            {next(700) - 30, next(540) - 30, next(120), next(90), next(1500) - 30, next(760) - 20});
    }
    for (const Rect& r : rects) {
        BlitDirect(SpriteSheet, r.X, r.Y, r.W, r.H, r.Sx, r.Sy);
    }
}

TEST_F(SheetCopies, ClippedBlitsMatchTheSheet) {
    for (bool hiRes : {false, true}) {
        Pixels shown[2];
        for (bool throughCopy : {false, true}) {
            StartPass(hiRes, throughCopy);
            BlitAssortedRectangles();
            shown[throughCopy] = ScreenPixels();
        }
        EXPECT_EQ(FirstDifference(shown[0], shown[1]), "") << hiRes;
    }
}

// A screen of another 16-bit format (5-5-5): the copy made for the old one is not used,
// and once rebuilt for the new one it draws what the sheet draws.
TEST_F(SheetCopies, FollowTheScreensPixelFormat) {
    StartPass(false, true);
    SDL_Surface* opened = Screen;
    Screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0x7C00, 0x03E0, 0x001F, 0);
    ASSERT_NE(Screen, nullptr);
    Pixels shown[3];
    for (int pass = 0; pass < 3; pass++) {
        if (pass == 1) {
            RefreshSheetCopiesForScreen();
            ASSERT_TRUE(SheetCopiesMatch(SpriteSheet));
        } else if (pass == 2) {
            DropSheetCopies();
        }
        PaintScreenPattern();
        BlitAssortedRectangles();
        shown[pass] = ScreenPixels();
    }
    EXPECT_EQ(FirstDifference(shown[2], shown[0]), "") << "the copy of the old format";
    EXPECT_EQ(FirstDifference(shown[2], shown[1]), "") << "the copy rebuilt";
    SDL_FreeSurface(Screen);
    Screen = opened;
}

// Finds a sheet pixel of the tinted ramp in the coarse copy of the art.
bool FindRampPixel(int& x, int& y) {
    const Uint8* p = static_cast<const Uint8*>(SpriteSheet->pixels);
    for (y = CoarseCopyRow; y < SheetHeight; y++) {
        for (x = 0; x < 320; x++) {
            int index = p[y * SpriteSheet->pitch + x];
            if (index >= TintFirstEntry && index < TintFirstEntry + TintEntries) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SheetCopies, ATintChangesLaterBlitsAndLeavesTheScreenAlone) {
    StartPass(false, true);
    int x = 0, y = 0;
    ASSERT_TRUE(FindRampPixel(x, y));
    Uint8 index = static_cast<const Uint8*>(SpriteSheet->pixels)[y * SpriteSheet->pitch + x];
    TintSheet(0, 0, 255);
    BlitDirect(SpriteSheet, 10, 10, 1, 1, x, y);
    Uint32 blue = ScreenRGB(10, 10);
    EXPECT_EQ(blue, PaletteRGB(index));
    Pixels before = ScreenPixels();
    TintSheet(255, 0, 0);
    ASSERT_TRUE(SheetCopiesMatch(SpriteSheet));
    EXPECT_EQ(FirstDifference(before, ScreenPixels()), ""); // the screen keeps what it shows
    BlitDirect(SpriteSheet, 11, 10, 1, 1, x, y);
    EXPECT_EQ(ScreenRGB(11, 10), PaletteRGB(index));
    EXPECT_NE(ScreenRGB(11, 10), blue);
    EXPECT_EQ(ScreenRGB(10, 10), blue);
}

// The copy is what a blit reads while it is current; every way the sheet can change
// after it was built sends the blit back to the sheet itself.
TEST_F(SheetCopies, AChangedSheetIsNeverDrawnFromAStaleCopy) {
    auto rawWrite = [](int x, int y, Uint8 index) {
        static_cast<Uint8*>(SpriteSheet->pixels)[y * SpriteSheet->pitch + x] = index;
    };
    StartPass(false, true);
    Uint8 old = static_cast<const Uint8*>(SpriteSheet->pixels)[100 * SpriteSheet->pitch + 700];
    Uint8 other = static_cast<Uint8>(old == 7 ? 8 : 7);
    // A write behind the copy's back is not seen until the copy is dropped.
    rawWrite(700, 100, other);
    BlitDirect(SpriteSheet, 0, 0, 1, 1, 700, 100);
    EXPECT_EQ(ScreenRGB(0, 0), PaletteRGB(old));
    DropSheetCopies();
    BlitDirect(SpriteSheet, 1, 0, 1, 1, 700, 100);
    EXPECT_EQ(ScreenRGB(1, 0), PaletteRGB(other));

    // The fixture's pixel writes drop the copy themselves.
    BuildSheetCopies(SpriteSheet);
    SetSheetPixel(700, 100, old);
    BlitDirect(SpriteSheet, 2, 0, 1, 1, 700, 100);
    EXPECT_EQ(ScreenRGB(2, 0), PaletteRGB(old));

    // A palette change other than the tint.
    BuildSheetCopies(SpriteSheet);
    SDL_Color grey = {90, 90, 90, 0};
    SDL_SetColors(SpriteSheet, &grey, old, 1);
    EXPECT_FALSE(SheetCopiesMatch(SpriteSheet));
    BlitDirect(SpriteSheet, 3, 0, 1, 1, 700, 100);
    EXPECT_EQ(ScreenRGB(3, 0), PaletteRGB(old));

    // A colour key taken away: index 255 is drawn as a colour.
    BuildSheetCopies(SpriteSheet);
    SDL_SetColorKey(SpriteSheet, 0, 0);
    rawWrite(701, 100, 255);
    BlitDirect(SpriteSheet, 4, 0, 1, 1, 701, 100);
    EXPECT_EQ(ScreenRGB(4, 0), PaletteRGB(255));

    // A sheet replaced by another one, perhaps at the same address.
    BuildSheetCopies(SpriteSheet);
    MakeBlankSheet();
    rawWrite(700, 100, 9);
    BlitDirect(SpriteSheet, 5, 0, 1, 1, 700, 100);
    EXPECT_EQ(ScreenRGB(5, 0), PaletteRGB(9));
}

// A palette whose entries 0-254 take the 16-bit values 0-254: the copy's key value must
// lie elsewhere, so that no colour is taken for transparent and no transparent pixel
// for a colour.
TEST(SheetCopiesKey, TransparencyIsExactWhenColoursCrowdTheKey) {
    OpenTestScreen(false);
    MakeBlankSheet();
    const SDL_PixelFormat* f = Screen->format;
    SDL_Color colours[256];
    for (int i = 0; i < 256; i++) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32>(i), f, &r, &g, &b);
        colours[i] = {r, g, b, 0};
    }
    SDL_SetColors(SpriteSheet, colours, 0, 256);
    for (int x = 0; x < 256; x++) {
        for (int y = 0; y < 4; y++) {
            SetSheetPixel(x, y, static_cast<Uint8>((x + 64 * y) % 256));
        }
    }
    Pixels expected, drawn;
    for (bool throughCopy : {false, true}) {
        PaintScreenPattern();
        if (throughCopy) {
            BuildSheetCopies(SpriteSheet);
            ASSERT_TRUE(SheetCopiesMatch(SpriteSheet));
        }
        BlitDirect(SpriteSheet, 0, 0, 256, 4, 0, 0);
        (throughCopy ? drawn : expected) = ScreenPixels();
    }
    EXPECT_EQ(FirstDifference(expected, drawn), "");
    EXPECT_EQ(drawn[0], 0);          // index 0 is drawn as the value 0
    EXPECT_EQ(drawn[255], 255 * 37); // index 255 left the pattern beneath it
    DropSheetCopies();
}

} // namespace
