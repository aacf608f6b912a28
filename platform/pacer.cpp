// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/pacer.h"

#include "platform/platform.h"

uint32_t writable::LastFrameTick = 0;

float HoldFrameSlot() {
    uint32_t now = PlatformGetTicks();
    // Unsigned difference: correct across the 49-day wrap of the tick counter.
    uint32_t elapsed = now - LastFrameTick;
    if (elapsed <= FrameSlotMs - 1) {
        PlatformDelay(FrameSlotMs - elapsed);
        LastFrameTick += FrameSlotMs;
        return 1.0f;
    }
    LastFrameTick = now;
    if (static_cast<int32_t>(elapsed) < 0) {
        // Guard: a clock stepped backwards would give a SpeedFactor in the millions.
        return 1.0f;
    }
    return static_cast<float>(elapsed) / 18.0f;
}

void RestartFrameSlot() {
    LastFrameTick = PlatformGetTicks();
}
