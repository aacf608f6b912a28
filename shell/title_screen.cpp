#include "shell/title_screen.h"

#include "gfx/blit.h"
#include "gfx/hit_test.h"
#include "gfx/screen.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "shell/front_end.h"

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

void RunTitleScreen() {
    DrawLogo(OptionsAnim);
    DrawSmallText(TitleNotice, 64, 218);
    DrawSmallText(TitleVersion, 64, 228);

    ReadMouse();
    if (MouseInRect(80, 150, 80, 20)) {
        HoverItem = 1;
    } else if (MouseInRect(80, 174, 80, 20)) {
        HoverItem = 2;
    }
    if (ClickPending) {
        if (HoverItem == 2) {
            StartAnim = 1;
        } else if (HoverItem == 1) {
            OptionsAnim = 1;
            OkAnim = 0;
        }
    }
    if (StartAnim != 0) {
        StartAnim++;
    }
    if (OptionsAnim != 0) {
        OptionsAnim++;
    }
    DrawButton(80, 150, 80, "OPTIONS", 7, HoverItem == 1, OptionsAnim);
    DrawButton(80, 174, 80, "START", 5, HoverItem == 2, StartAnim);
}
