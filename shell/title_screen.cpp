// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/title_screen.h"

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "shell/front_end_state.h"

// The logo rolls up by 4 logical rows a frame while OPTIONS collapses: the drawn area
// keeps its top edge and its top rows vanish.
static void DrawLogo(int step) {
    if (IsHiRes()) {
        BlitDirect(SpriteSheet, 80, 100, TitleLogoFine.W, TitleLogoFine.H - 8 * step,
                   TitleLogoFine.X, TitleLogoFine.Y + 8 * step);
    } else {
        BlitDirect(SpriteSheet, 40, 50, TitleLogoCoarse.W, TitleLogoCoarse.H - 4 * step,
                   TitleLogoCoarse.X, TitleLogoCoarse.Y + 4 * step);
    }
}

void DrawTitleTop() {
    DrawLogo(FrontEnd.OptionsAnim);
    DrawSmallText(TitleNotice, 64, 218);
    DrawSmallText(TitleVersion, 64, 228);
}

void DrawTitleButtons() {
    const FrontEndRecord& f = FrontEnd;
    DrawButton(TitleOptionsX, TitleOptionsY, TitleButtonW, "OPTIONS", 7, f.Hover == OptionsButton,
               f.OptionsAnim);
    DrawButton(TitleStartX, TitleStartY, TitleButtonW, "START", 5, f.Hover == StartButton,
               f.StartAnim);
}
