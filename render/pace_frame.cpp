// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "render/pace_frame.h"

#include "platform/pacer.h"
#include "platform/platform.h"

void PaceFrame() {
    HoldFrameSlot();
    PresentFrame();
}

void PresentFrame() {
    PlatformFlip();
    PlatformEndFrame();
}
