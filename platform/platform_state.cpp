// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "platform/platform_state.h"

#include "platform/game_random.h"
#include "platform/input.h"
#include "platform/input_log.h"
#include "platform/pacer.h"

// Replaces the log state whole, so its mode and frame count return to their defaults along with
// the rest.
void ResetPlatformState() {
    LastFrameTick = 0;
    MouseX = MouseY = MouseButtons = 0;
    SeedGameRandom(1999);
    InputLog = InputLogState();
}
