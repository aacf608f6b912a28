// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Shared test helpers: a scratch working directory, a real (dummy-driver) screen, a
// synthetic sprite sheet and pixel read-back.
#pragma once

#include <SDL.h>

#include <map>
#include <string>

// Makes a fresh directory, enters it, and goes back (removing it) when destroyed.
struct ScratchDir {
    ScratchDir();
    ~ScratchDir();
    std::string Path;
    std::string Previous;
};

// A scratch directory like the ScratchDir, entered, holding links to the generated
// content of the directory the tests run in (quenvarix.dat and data/), so the real
// start-up can run there and the files it writes go nowhere else.
struct ContentScratchDir {
    ContentScratchDir();
    ScratchDir Dir;
};

// Initialises SDL video on the dummy driver and opens the screen in the chosen mode.
SDL_Surface* OpenTestScreen(bool hiRes);

// Replaces SpriteSheet with a blank 8-bit 1440 x 720 sheet: every pixel index 255 (the
// colour key), palette entry i = (i, 255 - i, i / 2), colour key set.
SDL_Surface* MakeBlankSheet();

// Sets one sheet pixel to a palette index.
void SetSheetPixel(int x, int y, Uint8 index);

// The screen pixel as RGB, and the RGB the sheet's palette gives an index now.
Uint32 ScreenRGB(int x, int y);
Uint32 PaletteRGB(Uint8 index);

// Gives every palette index its own 16-bit colour (none of them black) and returns the
// way back from a screen colour to the index.
std::map<Uint32, int> UseDistinctPalette();

// Fills the background columns: in variant v each pixel holds one coordinate of its tile
// pixel (x when byX, else y), plus 100 in the plain copy; the other variants hold 254.
constexpr Uint8 OtherVariantIndex = 254;
void FillBackgroundTiles(int variant, bool byX);

// Fills the whole screen with one RGB colour.
void FillScreen(Uint32 rgb);

// Writes a file with the given bytes into the current directory.
void WriteBytes(const std::string& name, const std::string& bytes);
std::string ReadBytes(const std::string& name);
