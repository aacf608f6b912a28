// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/program_exit.h"

#include "platform/input_log.h"
#include "shell/end_of_game.h"
#include "shell/game_recording.h"

void EndProgram(int status) {
    throw ProgramExit{status};
}

void EndProgramSaving() {
    // Atomic: a failed save leaves the old file; nothing to wait for on the way out.
    SaveScoresWithPendingReplay();
    EndProgram(0);
}

void EndProgramFromPlay() {
    // Guard: a replay must not save the table it was given or end the program. A game
    // closed here ends here: a replay that has reached the log's end has shown it all.
    if (InputLog.Mode == InputLogPlayback) {
        StopPlayback(PlaybackFinished() ? PlaybackAtGameEnd : PlaybackDiffers);
    }
    // Guard: a window closed in play would lose a score that enters the table, and the
    // options changed since the last save.
    EnterHighScoreOnClose();
    EndProgramSaving();
}
