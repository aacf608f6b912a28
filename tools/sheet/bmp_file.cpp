// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "tools/sheet/bmp_file.h"

#include <SDL.h>

#include <cstring>

// Moves 8-bit palettized images between an IndexedImage and an SDL surface. Reading accepts only
// an 8-bit surface with a palette, and a refused file leaves the caller's image as it was, because
// every check comes before the first write to it. Rows are copied one by one, since a surface's
// pitch may be larger than its width while Index is packed. Each function frees its surface on
// every way out once it has one.
bool ReadIndexedBmp(const std::string& path, IndexedImage& image) {
    SDL_Surface* surface = SDL_LoadBMP(path.c_str());
    if (!surface) {
        return false;
    }
    const SDL_Palette* palette = surface->format->palette;
    if (surface->format->BitsPerPixel != 8 || !palette) {
        SDL_FreeSurface(surface);
        return false;
    }
    image.W = surface->w;
    image.H = surface->h;
    image.Index.resize(size_t(image.W) * size_t(image.H));
    // A file may define fewer than 256 colours; the entries past its last one stay black.
    std::memset(image.Palette, 0, sizeof image.Palette);
    for (int c = 0; c < palette->ncolors && c < 256; ++c) {
        image.Palette[c][0] = palette->colors[c].r;
        image.Palette[c][1] = palette->colors[c].g;
        image.Palette[c][2] = palette->colors[c].b;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < image.H; ++y) {
        std::memcpy(&image.Index[size_t(y) * size_t(image.W)],
                    static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                    size_t(image.W));
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

bool WriteIndexedBmp(const std::string& path, const IndexedImage& image) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, image.W, image.H, 8, 0, 0, 0, 0);
    if (!surface) {
        return false;
    }
    SDL_Color colours[256];
    for (int c = 0; c < 256; ++c) {
        colours[c] = {image.Palette[c][0], image.Palette[c][1], image.Palette[c][2], 0};
    }
    // The surface's own palette is what SDL_SaveBMP stores, so it is set before the save.
    SDL_SetColors(surface, colours, 0, 256);
    SDL_LockSurface(surface);
    for (int y = 0; y < image.H; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                    &image.Index[size_t(y) * size_t(image.W)], size_t(image.W));
    }
    SDL_UnlockSurface(surface);
    // SDL 1.2 reports the save's result through the error string: start it empty.
    SDL_ClearError();
    const bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}
