// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/pace_frame.h"

#include "game/frame_watch.h"
#include "game/game_state.h"
#include "platform/pacer.h"
#include "platform/platform.h"

void PaceFrame() {
    SetSpeedFactor(HoldFrameSlot());
    PresentFrame();
}

// The watch sees the frame as presented, before the seam ends it and the next frame's
// input arrives.
void PresentFrame() {
    PlatformFlip();
    const bool stop = WatchFrame();
    PlatformEndFrame();
    if (stop) {
        throw FrameWatchStopped{FrameWatch.Frames};
    }
}
