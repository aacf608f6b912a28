// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/program_exit.h"

#include "shell/game_recording.h"

void EndProgram(int status) {
    throw ProgramExit{status};
}

void EndProgramSaving() {
    // Atomic: a failed save leaves the old file; nothing to wait for on the way out.
    SaveScoresWithPendingReplay();
    EndProgram(0);
}
