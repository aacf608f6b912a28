// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/blit.h"

#include "gfx/screen.h"
#include "gfx/sheet_copies.h"
#include "gfx/sheet_layout.h"

void BlitDirect(SDL_Surface* src, int x, int y, int w, int h, int sx, int sy) {
    // SDL_Rect holds 16-bit fields; larger values wrap exactly as a 16-bit store does.
    SDL_Rect from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    // The sheet's screen-format copy, when current, gives the same pixels without conversion.
    if (!BlitSheetCopy(src, from, to)) {
        SDL_UpperBlit(src, &from, Screen, &to);
    }
}

void BlitScaled(SDL_Surface* src, int x, int y, int w, int h, int sx, int sy) {
    if (IsHiRes()) {
        BlitDirect(src, 2 * x, 2 * y, 2 * w, 2 * h, 2 * sx, 2 * sy);
    } else {
        BlitDirect(src, x, y, w, h, sx, sy + CoarseCopyRow);
    }
}
