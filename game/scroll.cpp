// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/scroll.h"

#include "store/settings.h"

// Keeps the background's scroll offsets and moves them by steps that LoadLevelForPlay takes from
// the level table.
int32_t writable::ScrollX = 0;
int32_t writable::ScrollY = 0;
int32_t writable::ScrollStepX = 1;
int32_t writable::ScrollStepY = 1;

void AdvanceScroll() {
    ScrollX += ScrollStepX;
    // Wraps only on an exact hit, so steps must land on TileSize: with 100, a step of 2 does,
    // while 3 goes from 99 to 102.
    if (ScrollX == TileSize) {
        ScrollX = 0;
    }
    ScrollY += ScrollStepY;
    if (ScrollY == TileSize) {
        ScrollY = 0;
    }
}

void ScrollBackground() {
    if (GameSettings.Scrolling) {
        AdvanceScroll();
    }
}

void ResetScroll() {
    ScrollX = ScrollY = 0;
    ScrollStepX = ScrollStepY = 1;
}
