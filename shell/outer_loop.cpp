// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "shell/outer_loop.h"

#include "game/game_state.h"
#include "game/program_steps.h"
#include "platform/input.h"
#include "shell/end_of_game.h"
#include "shell/front_end.h"
#include "shell/play_loop.h"
#include "shell/program_exit.h"
#include "shell/replay_playback.h"

// Alternates the front end with either a requested replay or a game and its end-of-game step. The
// loop has no exit of its own: a ProgramExit thrown at any depth below ends it and supplies the
// status.
int RunOuterLoop() {
    try {
        for (;;) {
            RunFrontEnd();
            if (ReplayRequested()) {
                WatchRequestedReplay();
                DrainEvents();
                continue;
            }
            RunGame();
            RunEndOfGame();
            DrainEvents();
            ClearQuitRequest();
        }
    } catch (const ProgramExit& exit) {
        return exit.Status;
    }
}
