// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/exit_door.h"

#include "game/exit_door.h"
#include "gfx/blit.h"
#include "gfx/sheet_layout.h"
#include "gfx/sprite_sheet.h"

// Draws the backing at every nonzero step, then lays the window over it at a fixed place; only the
// sheet column it is cut from changes with the step.
void DrawExitDoor(int32_t step) {
    if (step == 0) {
        return;
    }
    const SheetRect& backing = ExitDoorBacking;
    BlitScaled(SpriteSheet, ExitDoorHousing.X, ExitDoorHousing.Y, backing.W, backing.H, backing.X,
               backing.Y);
    if (step > ExitDoorShutStep) {
        return; // closed for good: the backing alone
    }
    const SheetRect& w = ExitDoorWindow;
    int windowX;
    if (step <= ExitDoorOpenedStep) {
        // Opening slides the cut one pixel left per step.
        windowX = w.X - step;
    } else if (step <= ExitDoorLastOpenStep) {
        windowX = ExitDoorOpenFrame.X -
                  ExitDoorOpenStep * ((step - ExitDoorOpenedStep) % ExitDoorOpenFrames);
    } else {
        // Closing slides it back right, one pixel per step; the 108 depends on how steps are
        // numbered.
        windowX = step + 108;
    }
    BlitScaled(SpriteSheet, w.X, w.Y, w.W, w.H, windowX, w.Y);
}
