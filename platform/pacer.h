// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Holds every drawn frame to a 20 ms slot (50 frames per second) and works out the
// movement scale for the next one. The loop's PaceFrame (shell/pace_frame.h) hands that
// figure to the game as its SpeedFactor and presents the frame.
#pragma once

#include "platform/state_access.h"

#include <cstdint>

constexpr uint32_t FrameSlotMs = 20;

// Start of the current frame slot, in SDL ticks; 0 at program start.
QUENVARIX_GAME_GLOBAL(uint32_t, LastFrameTick);

// Waits out the rest of the slot, or after a late frame restarts the schedule. Returns
// the movement scale for the next frame: 1.0 on time, elapsed / 18 after a late frame.
float HoldFrameSlot();

// A new slot starts now: after a pause, so that the wait does not count as a late frame.
void RestartFrameSlot();
