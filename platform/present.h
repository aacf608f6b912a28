// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The present: the game's 16-bit 565 picture converted to the display's own pixel format
// and enlarged by a whole factor in one pass. Each picture pixel is read once and its
// factor x factor block written; the first display row of a picture row is built pixel by
// pixel and the other factor - 1 rows are copies of it.
//
// The conversion gives exactly what SDL's own blit from a 565 surface gives: SDL converts
// all 65,536 colours once when the display opens. Where its result splits by byte, as it
// does for the formats met in practice, a pixel converts through two 256-entry tables,
// one for its high byte and one for its low byte; where it does not (sdl12-compat's
// 24-bit conversion scales each channel), through one table of every colour.
#pragma once

#include <SDL.h>

#include <vector>

// Masks of the picture's pixels: red 5 bits, green 6, blue 5.
constexpr Uint32 PictureRmask = 0xF800;
constexpr Uint32 PictureGmask = 0x07E0;
constexpr Uint32 PictureBmask = 0x001F;

enum class PresentPath {
    CopyRows,   // the display is 565 too: picture rows are copied as they are
    Shifts8888, // xRGB8888, where SDL's conversion is three shifts
    Tables,     // any other format of 2, 3 or 4 bytes a pixel: two 256-entry tables
    EveryColour // a conversion that does not split by byte: one entry per colour
};

struct PresentFormat {
    PresentPath Path = PresentPath::CopyRows;
    int BytesPerPixel = 2;
    Uint32 High[256] = {};     // the display pixel of a picture pixel's high byte alone
    Uint32 Low[256] = {};      // and of its low byte alone; a pixel converts to High | Low
    std::vector<Uint32> Every; // for EveryColour: the display pixel of each colour
};

// Where the picture lands on the display: its top-left corner and the factor.
struct PresentPlacement {
    int Factor = 1;
    int X = 0;
    int Y = 0;
};

// Fills format for a display of this pixel format. Returns false for a palettized display
// (one byte a pixel), which the present cannot serve. Allocates: call it when the display
// opens, never in play.
bool PreparePresentFormat(PresentFormat& format, const SDL_PixelFormat* display);

// Converts and enlarges picture (16-bit 565) into display at placement. The caller makes
// sure the enlarged picture fits in the display and locks a display that needs it.
void PresentPicture(const PresentFormat& format, const SDL_Surface* picture, SDL_Surface* display,
                    const PresentPlacement& placement);
