// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tests/support/fixture.h"

#include "gfx/screen.h"
#include "gfx/sheet_copies.h"
#include "gfx/sprite_sheet.h"
#include "store/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

// Gives tests a temporary working directory and an SDL screen and palette sheet whose pixels they
// can set and read back. While a ScratchDir lives, the whole process works inside it, so relative
// names given to WriteBytes and ReadBytes resolve there. The drawing helpers share the globals
// Screen and SpriteSheet, which must exist before pixels are set or colours read. Screen and
// palette colours are both reported as they look after 16-bit storage, so the two can be compared
// directly.
ScratchDir::ScratchDir() {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/quenvarix-test-XXXXXX";
    Path = mkdtemp(pattern);
    Previous = std::filesystem::current_path();
    std::filesystem::current_path(Path);
}

// Leaves the directory before deleting it, and restores the owner's rights first because a test
// may have removed them; the error_code overloads keep a failed clean-up from throwing.
ScratchDir::~ScratchDir() {
    std::filesystem::current_path(Previous);
    std::error_code ignored;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(Path, ignored);
}

// Dir has already moved into the scratch directory, so the links appear there and point back
// through Dir.Previous; clean-up removes the links, not their targets.
ContentScratchDir::ContentScratchDir() {
    std::filesystem::path content = Dir.Previous;
    std::filesystem::create_symlink(content / "quenvarix.dat", "quenvarix.dat");
    std::filesystem::create_directory_symlink(content / "data", "data");
}

SDL_Surface* OpenTestScreen(bool hiRes) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    GameSettings.HiRes = hiRes ? 1 : 0;
    GameSettings.FullScreen = 0;
    return OpenScreen(GameSettings.HiRes, 0);
}

// Frees the previous sheet, so pointers to it must not be kept across this call.
SDL_Surface* MakeBlankSheet() {
    if (SpriteSheet) {
        SDL_FreeSurface(SpriteSheet);
    }
    SpriteSheet = SDL_CreateRGBSurface(SDL_SWSURFACE, SheetMinWidth, SheetMinHeight, 8, 0, 0, 0, 0);
    SDL_Color colours[256];
    for (int i = 0; i < 256; i++) {
        colours[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i / 2),
                      0};
    }
    SDL_SetColors(SpriteSheet, colours, 0, 256);
    SDL_FillRect(SpriteSheet, nullptr, SheetColourKey);
    SDL_SetColorKey(SpriteSheet, SDL_SRCCOLORKEY, SheetColourKey);
    return SpriteSheet;
}

void SetSheetPixel(int x, int y, Uint8 index) {
    DropSheetCopies(); // the screen-format copy no longer shows the sheet
    static_cast<Uint8*>(SpriteSheet->pixels)[y * SpriteSheet->pitch + x] = index;
}

static Uint32 Pack(Uint8 r, Uint8 g, Uint8 b) {
    return (r << 16) | (g << 8) | b;
}

Uint32 ScreenRGB(int x, int y) {
    SDL_LockSurface(Screen);
    // The pitch counts bytes, hence the halving to step in 16-bit pixels.
    Uint16 pixel = static_cast<Uint16*>(Screen->pixels)[y * Screen->pitch / 2 + x];
    SDL_UnlockSurface(Screen);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, Screen->format, &r, &g, &b);
    return Pack(r, g, b);
}

Uint32 PaletteRGB(Uint8 index) {
    SDL_Color c = SpriteSheet->format->palette->colors[index];
    // What the colour becomes once stored in a 16-bit screen pixel.
    Uint32 pixel = SDL_MapRGB(Screen->format, c.r, c.g, c.b);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, Screen->format, &r, &g, &b);
    return Pack(r, g, b);
}

// Red steps by 8 and green by 16, so the colours stay distinct in 16 bits: index 37 becomes red
// 40, green 32. Index 255 gets a colour but no entry in the returned map.
std::map<Uint32, int> UseDistinctPalette() {
    SDL_Color colours[256];
    for (int i = 0; i < 256; i++) {
        colours[i] = {static_cast<Uint8>((i % 32) << 3), static_cast<Uint8>((i / 32 + 1) << 4), 0,
                      0};
    }
    SDL_SetColors(SpriteSheet, colours, 0, 256);
    std::map<Uint32, int> back;
    for (int i = 0; i < 255; i++) {
        back[PaletteRGB(static_cast<Uint8>(i))] = i;
    }
    return back;
}

void FillBackgroundTiles(int variant, bool byX) {
    for (int sy = 0; sy < 400; sy++) {
        for (int sx = 640; sx < 1440; sx++) {
            int u = sx - 640 - 200 * variant;
            Uint8 index = OtherVariantIndex;
            if (u >= 0 && u < 200) {
                // The index encodes one coordinate modulo 100, plus 100 in the lower half: with
                // variant 1 and byX, the pixel at 990, 250 has u = 150 and gets 150.
                index = static_cast<Uint8>((byX ? u : sy) % 100 + (sy >= 200 ? 100 : 0));
            }
            SetSheetPixel(sx, sy, index);
        }
    }
}

void FillScreen(Uint32 rgb) {
    SDL_FillRect(Screen, nullptr,
                 SDL_MapRGB(Screen->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
}

void WriteBytes(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // returning.
    std::ofstream(name, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
