// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The background's scroll position within its 100 x 100 tile and its step per frame.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

#include "gfx/sheet_layout.h"

constexpr int TileSize = BackgroundTileSize; // the background tile in the sprite sheet

QUENVARIX_GAME_GLOBAL(int32_t, ScrollX); // 0-99
QUENVARIX_GAME_GLOBAL(int32_t, ScrollY); // 0-99
QUENVARIX_GAME_GLOBAL(int32_t, ScrollStepX);
QUENVARIX_GAME_GLOBAL(int32_t, ScrollStepY);

#ifndef QUENVARIX_DRAWING
// Offsets 0, steps 1 and 1: the title screen's drift.
void ResetScroll();

// Moves the offsets on by one step each, wrapping at the tile size.
void AdvanceScroll();

// Before every painting of the background: the scroll moves on one step while the
// scrolling option is on.
void ScrollBackground();
#endif
