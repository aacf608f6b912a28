// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// Holds every drawn frame to a 20 ms slot (50 frames per second) and sets the movement
// scale for the next one. PaceFrame (render/pace_frame.h) then presents the frame.
#pragma once

#include <cstdint>

constexpr uint32_t FrameSlotMs = 20;

// Movement scale for the next frame: 1.0 on time, elapsed / 18 after a late frame.
extern float SpeedFactor;
// Start of the current frame slot, in SDL ticks; 0 at program start.
extern uint32_t LastFrameTick;

// Waits out the rest of the slot, or after a late frame restarts the schedule.
void HoldFrameSlot();
