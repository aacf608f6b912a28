// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/pace_frame.h"

#include "game/game_state.h"
#include "platform/pacer.h"
#include "platform/platform.h"

void PaceFrame() {
    SetSpeedFactor(HoldFrameSlot());
    PresentFrame();
}

void PresentFrame() {
    PlatformFlip();
    PlatformEndFrame();
}
