// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The options screen: six toggles and OK.
#pragma once

#include <cstdint>

// The rows and OK, in logical pixels.
constexpr int OptionRowX = 32, OptionRowW = 180, OptionRowH = 20;
constexpr int OptionOkX = 92, OptionOkY = 210, OptionOkW = 64, OptionOkH = 20;

// Row n (1-6): its top edge, and its label for the field's current value.
constexpr int OptionRowY(int row) {
    return 58 + 24 * (row - 1);
}
const char* OptionLabel(int row);

// A flipped option: |v - 1|, so 0 and 1 swap and any other value stays on.
int32_t FlipOption(int32_t value);

// Flips row n's option with what goes with it: the confirmation sound, the music, or a
// screen reopened in the new mode.
void ToggleOption(int row);

// The frame, the panel and its figures, into both buffers of a newly opened screen.
void RedrawFrameAndPanel();

// Draws the rows and OK with the hover and the collapse decided for this frame.
void DrawOptionsScreen();
