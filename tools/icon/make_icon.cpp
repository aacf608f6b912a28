// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Cuts the ball out of the sprite sheet's fine copy and writes it as a square RGBA PNG,
// every sheet pixel enlarged to scale x scale; the colour key becomes transparent.
//   make_icon quenvarix.dat icon.png scale
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gfx/sheet_layout.h"
#include "tools/common/png_file.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[3]) < 1) {
        std::fprintf(stderr, "usage: %s SHEET.bmp OUT.png SCALE\n", argv[0]);
        return 2;
    }
    const int scale = std::atoi(argv[3]);
    SDL_Surface* sheet = SDL_LoadBMP(argv[1]);
    if (!sheet || sheet->format->BitsPerPixel != 8 || !sheet->format->palette) {
        std::fprintf(stderr, "%s: not an 8-bit sprite sheet: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    // The fine copy holds every logical rectangle at twice its coordinates.
    const SheetRect ball = {BallFrame.X * 2, BallFrame.Y * 2, BallFrame.W * 2, BallFrame.H * 2};
    const int size = ball.W * scale;
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    SDL_LockSurface(sheet);
    for (int y = 0; y < size; y++) {
        const uint8_t* row = static_cast<const uint8_t*>(sheet->pixels) +
                             (ball.Y + y / scale) * sheet->pitch + ball.X;
        for (int x = 0; x < size; x++) {
            uint8_t index = row[x / scale];
            SDL_Color c = sheet->format->palette->colors[index];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, static_cast<uint8_t>(index == 255 ? 0 : 255)});
        }
    }
    SDL_UnlockSurface(sheet);
    SDL_FreeSurface(sheet);

    // Compressed by libpng, as any PNG tool writes it, with no time stamp.
    if (!WritePngFile(argv[2], size, size, 4, rgba.data())) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
