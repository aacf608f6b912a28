// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/window_icon.h"

#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/surfaces.h"

namespace {

constexpr int IconScale = 2;
// The fine copy holds the ball at twice its logical place and size.
constexpr SheetRect FineBall = {BallFrame.X * 2, BallFrame.Y * 2, BallFrame.W * 2, BallFrame.H * 2};
// Comes from the width alone but sets both sides, so the ball frame must be square.
constexpr int IconSize = FineBall.W * IconScale;

} // namespace

// Copies raw palette indices, so the sheet must be 8-bit with a palette, as ReadSheetFile ensures,
// and the icon needs the same colours.
void SetWindowIcon(SDL_Surface* sheet) {
    SDL_Surface* icon = SDL_CreateRGBSurface(SDL_SWSURFACE, IconSize, IconSize, 8, 0, 0, 0, 0);
    if (!icon) {
        return;
    }
    SDL_SetColors(icon, sheet->format->palette->colors, 0, 256);
    SDL_LockSurface(sheet);
    const auto* from = static_cast<const Uint8*>(sheet->pixels);
    auto* to = static_cast<Uint8*>(icon->pixels);
    for (int y = 0; y < IconSize; y++) {
        // Dividing by IconScale doubles each pixel: y 0 and 1 read the ball's first row, y 2 and 3
        // its second.
        const Uint8* row = from + (FineBall.Y + y / IconScale) * sheet->pitch + FineBall.X;
        for (int x = 0; x < IconSize; x++) {
            to[y * icon->pitch + x] = row[x / IconScale];
        }
    }
    SDL_UnlockSurface(sheet);
    // With a null mask SDL shapes the icon from this key, so it is set first.
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SheetColourKey);
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

void SetWindowIconFromSheetFile(const char* path) {
    SDL_Surface* sheet = ReadSheetFile(path);
    if (!sheet) {
        SDL_ClearError();
        return;
    }
    SetWindowIcon(sheet);
    SDL_FreeSurface(sheet);
}
