// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "gfx/hit_test.h"

#include "gfx/screen.h"
#include "platform/input.h"

bool MouseInRect(int x, int y, int w, int h) {
    if (IsHiRes()) {
        x *= 2;
        y *= 2;
        w *= 2;
        h *= 2;
    }
    return x < MouseX && MouseX < x + w && y < MouseY && MouseY < y + h;
}
