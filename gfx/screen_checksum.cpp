// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/screen_checksum.h"

#include "gfx/screen.h"
#include "platform/fnv1a.h"

// Hashes the screen's width, height and depth ahead of its pixels, so the same bytes in another
// shape give the hash different input.
uint64_t ScreenChecksum() {
    if (!Screen) {
        return 0;
    }
    Fnv1a h;
    h.Int(Screen->w);
    h.Int(Screen->h);
    h.Int(Screen->format->BitsPerPixel);
    // Pixels may be read only between this lock and the unlock below.
    SDL_LockSurface(Screen);
    const auto* pixels = static_cast<const uint8_t*>(Screen->pixels);
    const int bytesPerPixel = Screen->format->BytesPerPixel;
    for (int y = 0; y < Screen->h; y++) {
        // Pitch counts bytes and can exceed the visible row: 320 pixels of 2 bytes use 640.
        const uint8_t* row = pixels + static_cast<long>(y) * Screen->pitch;
        if (bytesPerPixel == 2) {
            // 16-bit pixels by value, low byte first, whatever the host's byte order.
            const auto* row16 = reinterpret_cast<const uint16_t*>(row);
            for (int x = 0; x < Screen->w; x++) {
                // A pixel of 0xF81F feeds 0x1F, then 0xF8.
                h.Byte(static_cast<uint8_t>(row16[x]));
                h.Byte(static_cast<uint8_t>(row16[x] >> 8));
            }
        } else {
            // Other depths go in memory order, byte by byte.
            for (int x = 0; x < Screen->w * bytesPerPixel; x++) {
                h.Byte(row[x]);
            }
        }
    }
    SDL_UnlockSurface(Screen);
    return h.Value;
}
