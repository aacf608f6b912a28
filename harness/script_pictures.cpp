// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "harness/script_pictures.h"

#include "harness/script_state.h"
#include "platform/display.h"

#include <SDL.h>

#include <algorithm>

// Copies SDL surfaces into packed RGB buffers when the count of ended frames is a chosen one.
// PlatformEndFrame calls in here after counting the frame, and the images collect in Taken, a
// frame's picture directly before its display image. ScriptReset replaces this state, so frames
// must be chosen after it.
ScriptPicturesState ScriptPictures;

// A surface as 8-bit RGB rows, whatever its pixel format.
static void TakePicture(SDL_Surface* screen, bool display) {
    ScriptPicture picture = {Script.Frame, display, screen->w, screen->h, {}};
    // Sized before the loop because SDL_GetRGB writes straight into it: 320x200 needs 192000
    // bytes.
    picture.Rgb.resize(static_cast<size_t>(screen->w) * static_cast<size_t>(screen->h) * 3);
    SDL_LockSurface(screen);
    const auto* pixels = static_cast<const uint8_t*>(screen->pixels);
    const int bytesPerPixel = screen->format->BytesPerPixel;
    size_t at = 0;
    for (int y = 0; y < screen->h; y++) {
        // Steps by pitch, since SDL may pad the end of a row.
        const uint8_t* row = pixels + static_cast<long>(y) * screen->pitch;
        for (int x = 0; x < screen->w; x++) {
            const uint8_t* p = row + x * bytesPerPixel;
            Uint32 pixel = 0;
            switch (bytesPerPixel) {
            case 1:
                pixel = *p;
                break;
            case 2:
                pixel = *reinterpret_cast<const Uint16*>(p);
                break;
            case 3:
                // The first byte ends up lowest: 0x10, 0x20, 0x30 give 0x302010.
                pixel = static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 |
                        static_cast<Uint32>(p[2]) << 16;
                break;
            default:
                pixel = *reinterpret_cast<const Uint32*>(p);
                break;
            }
            SDL_GetRGB(pixel, screen->format, &picture.Rgb[at], &picture.Rgb[at + 1],
                       &picture.Rgb[at + 2]);
            at += 3;
        }
    }
    SDL_UnlockSurface(screen);
    ScriptPictures.Taken.push_back(std::move(picture));
}

void TakePictureIfChosen() {
    // The binary search needs Frames in ascending order, or it can miss a chosen frame.
    if (!Display.Picture || !Display.Surface ||
        !std::binary_search(ScriptPictures.Frames.begin(), ScriptPictures.Frames.end(),
                            Script.Frame)) {
        return;
    }
    TakePicture(Display.Picture, false);
    if (ScriptPictures.WithDisplay) {
        TakePicture(Display.Surface, true);
    }
}
