// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Renders one level's opening picture to a PNG with the game's own drawing code:
//   level_preview LEVEL(1-25) RESOLUTION(320|640) OUTPUT.png [SHEET]
// The sheet defaults to "quenvarix.dat" in the current directory.
#include "game/game_state.h"
#include "game/scroll.h"
#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/tint.h"
#include "levels/level_data.h"
#include "render/background.h"
#include "render/brick_field.h"
#include "store/settings.h"
#include "tools/common/png_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static int Usage() {
    std::fprintf(stderr, "usage: level_preview LEVEL(1-25) 320|640 OUTPUT.png [SHEET]\n");
    return 2;
}

// Frame art lies in the sheet where it lies on the screen.
static void DrawFrameArtPiece(const SheetRect& r) {
    BlitScaled(SpriteSheet, r.X, r.Y, r.W, r.H, r.X, r.Y);
}

static std::vector<uint8_t> ScreenPixels() {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(Screen->w) * Screen->h * 3);
    SDL_LockSurface(Screen);
    for (int y = 0; y < Screen->h; y++) {
        const Uint16* row = reinterpret_cast<const Uint16*>(
            static_cast<const Uint8*>(Screen->pixels) + y * Screen->pitch);
        for (int x = 0; x < Screen->w; x++) {
            Uint8 r, g, b;
            SDL_GetRGB(row[x], Screen->format, &r, &g, &b);
            rgb.insert(rgb.end(), {r, g, b});
        }
    }
    SDL_UnlockSurface(Screen);
    return rgb;
}

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        return Usage();
    }
    int level = std::atoi(argv[1]);
    int resolution = std::atoi(argv[2]);
    if (level < 1 || level > LevelCount || (resolution != 320 && resolution != 640)) {
        return Usage();
    }
    const char* sheetPath = argc == 5 ? argv[4] : "quenvarix.dat";

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    GameSettings = DefaultSettings;
    GameSettings.HiRes = resolution == 640;
    GameSettings.Scrolling = 0; // the level as it first appears, tile offsets 0
    if (!OpenScreen(GameSettings.HiRes, 0)) {
        std::fprintf(stderr, "screen: %s\n", SDL_GetError());
        return 1;
    }
    SpriteSheet = LoadSpriteSheet(sheetPath);
    if (!SpriteSheet) {
        std::fprintf(stderr, "sheet: %s\n", SDL_GetError());
        return 1;
    }

    LevelIndex = level - 1;
    const LevelRecord& record = LevelTable[LevelIndex];
    TintSheet(record.TintR, record.TintG, record.TintB);
    DrawFrameArtPiece(LeftWall);
    DrawFrameArtPiece(TopWall);
    DrawFrameArtPiece(RightWallAndPanel);

    ScrollX = ScrollY = 0;
    ScrollStepX = record.ScrollDX;
    ScrollStepY = record.ScrollDY;
    ScrollBackground();
    DrawBackground();
    std::memcpy(BrickGrid, record.Layout, sizeof BrickGrid);
    FrameCounter = 0;
    FieldOffsetX = FieldOffsetY = 0;
    DrawBrickField();
    // The right wall goes over the field as in a play frame: it hides the shadows of the
    // last column, which reach 8 pixels past the playfield.
    DrawFrameArtPiece(RightWallOverField);
    DrawFrameArtPiece(RightWallFootOverField);

    const std::vector<uint8_t> pixels = ScreenPixels();
    bool written = WritePngFile(argv[3], Screen->w, Screen->h, 3, pixels.data());
    SDL_Quit();
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
