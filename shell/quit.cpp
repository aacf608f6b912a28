// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/quit.h"

#include "game/game_state.h"
#include "game/program_steps.h"
#include "gfx/screen.h"
#include "gfx/text.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/game_recording.h"

// Saves the scores with any pending replay and, on failure, holds a message until a key; the flip
// precedes the wait, or the message would stay unseen.
void SaveSettingsOrShowError() {
    if (SaveScoresWithPendingReplay() != 0) {
        DrawText("SAVE ERROR", 80, 120);
        PlatformFlip();
        WaitForKey(AnyKey);
    }
}

void SaveSettingsOnQuit() {
    RequestQuit();
    SaveSettingsOrShowError();
}
