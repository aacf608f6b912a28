// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/reset_all.h"

#include "audio/sound.h"
#include "game/game_state.h"
#include "game/scroll.h"
#include "levels/level_data.h"
#include "platform/platform_state.h"
#include "shell/front_end.h"
#include "shell/game_recording.h"
#include "shell/name_entry.h"
#include "shell/replay_playback.h"
#include "store/replay_files.h"
#include "store/settings.h"

// Returns the program's globals to their starting values by calling each subsystem's own reset in
// turn, the platform's first. State is cleared by its owner, so a subsystem that gains a global
// extends its own reset.
void ResetAllState() {
    ResetPlatformState();
    ResetStoredData();
    ClearBrickGrid();
    ForgetSounds();
    ResetProgramState();
    ResetScroll();
    ResetFrontEndState();
    ResetNameEntryState();
    ResetGameRecordingState();
    ResetReplayPlaybackState();
    ResetReplaySlots();
}
