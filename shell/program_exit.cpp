// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/program_exit.h"

#include "platform/input_log.h"
#include "store/settings.h"

void EndProgram(int status) {
    throw ProgramExit{status};
}

void EndProgramFromPlay() {
    // Guard: a kept game never ended this way, so a replay that gets here has gone another
    // way; it must not save the table it was given or end the program.
    if (InputLog.Mode == InputLogPlayback) {
        StopPlayback(PlaybackDiffers);
    }
    // Guard: a window closed in play would lose the options changed since the last save.
    // Atomic: a failed save leaves the old file; nothing to wait for on the way out.
    SaveSettings();
    EndProgram(0);
}
