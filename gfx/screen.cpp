// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/screen.h"

#include "gfx/sheet_copies.h"
#include "gfx/surfaces.h"
#include "gfx/window_icon.h"
#include "platform/display.h"

SDL_Surface* OpenScreen(int hiRes, int fullScreen) {
    ScreenHiRes = hiRes != 0;
    int scale = ScreenHiRes ? 2 : 1;
    SDL_WM_SetCaption("Quenvarix", "Quenvarix");
    // The icon goes before the video mode, where SDL 1.2 takes it.
    if (SpriteSheet) {
        SetWindowIcon(SpriteSheet);
    }
    Screen = OpenDisplay(LogicalWidth * scale, LogicalHeight * scale, fullScreen != 0);
    // The sheet's screen-format copy must follow the new screen's pixel format.
    RefreshSheetCopiesForScreen();
    return Screen;
}

int ShowFullScreen(int fullScreen) {
    return SetDisplayFullScreen(fullScreen != 0);
}
